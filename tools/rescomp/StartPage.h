// The window of a form as the web page shows it before its program has
// loaded: the first page of its notebook, written into the page's HTML with
// the elements, classes and style variables the web backend gives them, so
// that the text can be read at once and the program takes the elements
// over (each carries data-take="KEY", the key the backend asks for).
#pragma once

#include <map>
#include <string>

#include "Manifest.h"

namespace rescomp {

// captions: a caption by control name, the name of a resource string
// (a button's, which the program sets at run time); the button is written
// unavailable, as is the window's close button.
std::string StartPage(const TModule& module, const std::string& form,
                      const std::map<std::string, std::string>& captions, const std::string& where);

}  // namespace rescomp
