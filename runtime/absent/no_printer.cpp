#include "runtime/core/seams/printer_services.h"

namespace runtime::printer {

void vmt_PreviewFindField(Field, std::string_view) {}
void vmt_PreviewFindStatic(StaticItem, std::string_view) {}
void vmt_PreviewMarkFound() {}
void vmt_xlog(std::string_view) {}

}  // namespace runtime::printer
