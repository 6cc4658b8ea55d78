// The selection of list boxes, check boxes, radio buttons and image buttons, as the program sees it: in its
// selection bytes and in the field's value. Items count from 1; a field that is no list has just one.
#pragma once

#include <string>

#include "runtime/fields/values/value_store.h"

namespace runtime {

/// The item that the program has selected, or 0. `byDefault` holds where the program says nothing. Brings
/// the selection bytes and the value into line with one another.
int ReadSelectedItem(Field field, int byDefault);

/// Keeps the selection and writes its byte. A field that is no list also gets its "on" or "off" value.
void SetFieldSelection(Field field, bool selected, int item = 1);

/// The discrete value that stands for this state; empty when the field has none.
std::string OnOffValueOf(Field field, bool selected);

/// The items of a list or combo box, one after another: the program's, if its value is longer than one.
std::string ListItemsOf(Field field);

/// One of such items; empty when there is no such number.
std::string_view ListItemAt(Field field, std::string_view items, int item);

/// The number of the first item that equals the text, or 0.
int FindListItem(Field field, std::string_view text);

}  // namespace runtime
