#pragma once

#include "content/Vocabulary.h"
#include "platform/animation/AnimatorGraph.h"

namespace content {

// Each is built once; CharacterBody.h says what they answer to.
const AnimatorGraph& PrisonerGraph();
const AnimatorGraph& PolicemanGraph();
const AnimatorGraph& DancerGraph();
const AnimatorGraph& WorkerGraph();
const AnimatorGraph& IdlerGraph();

} // namespace content
