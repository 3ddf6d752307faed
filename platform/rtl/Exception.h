// The exception hierarchy. Every exception of the system derives from Exception, carries a
// UTF-16 message and a class reference, and can be raised again by its dynamic type.
#pragma once

#include <exception>
#include <memory>
#include <string>

#include "platform/rtl/Object.h"

namespace ql {

class Exception : public TObject, public std::exception {
 public:
  static TClass ClassInfo();
  TClass ClassType() const override { return ClassInfo(); }

  Exception() = default;
  explicit Exception(String message) : FMessage(std::move(message)) {}
  Exception(const Exception& o) : TObject(), std::exception(o), FMessage(o.FMessage) {}
  Exception& operator=(const Exception& o) {
    FMessage = o.FMessage;
    FUtf8.clear();
    return *this;
  }

  const String& Message() const { return FMessage; }
  void SetMessage(String m) {
    FMessage = std::move(m);
    FUtf8.clear();
  }
  const char* what() const noexcept override;

  // Raises a copy of this exception with its dynamic type.
  [[noreturn]] virtual void Lever() const { throw *this; }
  virtual std::unique_ptr<Exception> Cloner() const { return std::make_unique<Exception>(*this); }

 private:
  String FMessage;
  mutable std::string FUtf8;
};

// Declares an exception class: class information, re-raising and cloning by dynamic type.
//   class EFoo : public Exception { QL_EXCEPTION(EFoo, Exception) };
#define QL_EXCEPTION(Self, Parent_)                                                          \
 public:                                                                                     \
  using Parent_::Parent_;                                                                    \
  static ::ql::TClass ClassInfo() {                                                          \
    static const ::ql::TClassInfo info{#Self, Parent_::ClassInfo(), nullptr};               \
    return &info;                                                                            \
  }                                                                                          \
  ::ql::TClass ClassType() const override { return Self::ClassInfo(); }                      \
  [[noreturn]] void Lever() const override { throw *this; }                                  \
  std::unique_ptr<::ql::Exception> Cloner() const override {                                 \
    return std::unique_ptr<::ql::Exception>(new Self(*this));                                \
  }                                                                                          \
                                                                                             \
 private:

// Silent exception: aborts an operation without a message being shown.
class EAbort : public Exception { QL_EXCEPTION(EAbort, Exception) };
class EConvertError : public Exception { QL_EXCEPTION(EConvertError, Exception) };
// The class library's range error.
class ERangeError : public Exception { QL_EXCEPTION(ERangeError, Exception) };
class EListError : public Exception { QL_EXCEPTION(EListError, Exception) };
class EArgumentException : public Exception { QL_EXCEPTION(EArgumentException, Exception) };
class EArgumentOutOfRangeException : public EArgumentException {
  QL_EXCEPTION(EArgumentOutOfRangeException, EArgumentException)
};
class EInvalidOperation : public Exception { QL_EXCEPTION(EInvalidOperation, Exception) };
class ENotSupportedException : public Exception { QL_EXCEPTION(ENotSupportedException, Exception) };
class EAssertionFailed : public Exception { QL_EXCEPTION(EAssertionFailed, Exception) };
class EIntfCastError : public Exception { QL_EXCEPTION(EIntfCastError, Exception) };
// An operation that has no body in the class it was called on.
class EAbstractError : public Exception { QL_EXCEPTION(EAbstractError, Exception) };
class EInvalidCast : public Exception { QL_EXCEPTION(EInvalidCast, Exception) };
class EDivByZero : public Exception { QL_EXCEPTION(EDivByZero, Exception) };
class EIntOverflow : public Exception { QL_EXCEPTION(EIntOverflow, Exception) };
class EOutOfMemory : public Exception { QL_EXCEPTION(EOutOfMemory, Exception) };
class EStreamError : public Exception { QL_EXCEPTION(EStreamError, Exception) };
class EReadError : public EStreamError { QL_EXCEPTION(EReadError, EStreamError) };
class EWriteError : public EStreamError { QL_EXCEPTION(EWriteError, EStreamError) };
class EFileStreamError : public EStreamError { QL_EXCEPTION(EFileStreamError, EStreamError) };
class EFOpenError : public EFileStreamError { QL_EXCEPTION(EFOpenError, EFileStreamError) };
class EFCreateError : public EFileStreamError { QL_EXCEPTION(EFCreateError, EFileStreamError) };
class EInOutError : public Exception { QL_EXCEPTION(EInOutError, Exception) };
class EOSError : public Exception { QL_EXCEPTION(EOSError, Exception) };
// Floating-point exceptions.
class EMathError : public Exception { QL_EXCEPTION(EMathError, Exception) };
class EInvalidOp : public EMathError { QL_EXCEPTION(EInvalidOp, EMathError) };
class EZeroDivide : public EMathError { QL_EXCEPTION(EZeroDivide, EMathError) };
class EOverflow : public EMathError { QL_EXCEPTION(EOverflow, EMathError) };
class EUnderflow : public EMathError { QL_EXCEPTION(EUnderflow, EMathError) };

// The message of whatever was caught, for "any exception" handlers.
String MessageException(const std::exception& e);

}  // namespace ql
