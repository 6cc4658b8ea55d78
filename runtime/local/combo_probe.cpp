#include "runtime/core/seams/display/controls.h"

namespace runtime::display {

int GetComboBoxHeight() {
    return 0;
}

}  // namespace runtime::display
