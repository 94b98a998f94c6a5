// The form reader: builds a form's components from its text description.
//
// The description is a tree of objects, each with its properties:
//
//   object fmMain: TfmMain
//     Caption = 'Title'
//     Anchors = [akLeft, akTop]
//     object bnClick: TButton
//       Action = acClick
//     end
//   end
//
// Strings are quoted with ', a doubled '' stands for one, #13 for a char
// code, and + joins parts across lines. The reader creates each object by
// class name, sets its properties, stores named components in the form's
// published fields and binds events to its published methods. Any fault
// (malformed text, unknown class, property, field or method) throws
// EFormError naming the offender and its line, and leaves nothing built:
// the components are deleted, the fields reset and the form's own
// properties and handlers put back as they were.
#pragma once

#include <string_view>

#include "platform/Forms.h"

namespace platform {

void ReadForm(TCustomForm& root, const AnsiString& className, const TPublisher& published, std::string_view text,
              const AnsiString& source);

}  // namespace platform
