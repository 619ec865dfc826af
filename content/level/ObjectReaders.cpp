#include "content/level/ObjectReaders.h"

namespace content {

const ObjectReaders& ObjectReaders::All()
{
    static const ObjectReaders all = [] {
        ObjectReaders readers;
        AddCharacterReaders(readers);
        AddObjectReaders(readers);
        return readers;
    }();
    return all;
}

} // namespace content
