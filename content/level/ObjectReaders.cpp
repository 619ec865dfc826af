/*
 * Builds the shared table of object readers on first use; a kind added twice keeps the later
 * reader.
 */
#include "content/level/ObjectReaders.h"

#include "content/rewards/Booth.h"

namespace content {

const ObjectReaders& ObjectReaders::All()
{
    static const ObjectReaders all = [] {
        ObjectReaders readers;
        AddCharacterReaders(readers);
        AddObjectReaders(readers);
        AddBoothReader(readers);
        return readers;
    }();
    return all;
}

} // namespace content
