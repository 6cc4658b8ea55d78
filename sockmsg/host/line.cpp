#include "sockmsg/host/line.h"

#include "sockmsg/base/log.h"

namespace sockmsg {
namespace {

constexpr const char* kCommTypeNames[] = {"CommTypeDefault", "CommTypeUseTelnetEOR", "CommTypeUseETX"};

struct Line {
    Framer framer;
    bool translateEbcdic = false;
} state;

}  // namespace

void SetCommType(CommType type) {
    const Trace trace("SetCommType");
    Log("      SetCommType: eCommType=%s", kCommTypeNames[static_cast<int>(type)]);
    state.framer = Framer(type);
}

Framer& CurrentFramer() {
    return state.framer;
}

void SetTranslateEbcdic(bool translate) {
    const Trace trace("SetTranslateEbcdic");
    Log("      SetTranslateEbcdic: bTranslateEbcdic=%s", translate ? "TRUE" : "FALSE");
    state.translateEbcdic = translate;
}

bool TranslatesEbcdic() {
    return state.translateEbcdic;
}

}  // namespace sockmsg
