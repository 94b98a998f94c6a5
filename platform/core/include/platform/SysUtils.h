// Exceptions of the layer. Messages are code page 1251 and name the thing at
// fault; the application's default error handler shows them.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "platform/Cp1251.h"

namespace platform {

class Exception : public std::exception {
public:
    explicit Exception(AnsiString message) : FMessage(std::move(message)) {}
    const AnsiString& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FMessage.c_str(); }

private:
    AnsiString FMessage;
};

// A module resource that is not there.
class EResNotFound : public Exception {
    using Exception::Exception;
};

// A read past the end of a stream or resource.
class EReadError : public Exception {
    using Exception::Exception;
};

// A form description that cannot be read or does not fit its class.
class EFormError : public Exception {
    using Exception::Exception;
};

// A checked cast that failed.
class EInvalidCast : public Exception {
    using Exception::Exception;
};

// Misuse of the layer by its caller: the broken rule is named.
class EInvalidOperation : public Exception {
    using Exception::Exception;
};

// Index outside an array's range.
class ERangeError : public Exception {
    using Exception::Exception;
};

}  // namespace platform
