// Text sinks of the debug loggers.
#pragma once

#include "platform/rtl/Object.h"
#include "platform/rtl/String.h"

namespace ql {

class TStream;
class TMemoryStream;

class TTextStorage : public TObject {
  QL_CLASS(TTextStorage, TObject)

 public:
  virtual void clear() = 0;
  virtual void ad(const String& texte) = 0;
  // A single space.
  virtual void ad_() = 0;
  // The end of a line.
  virtual void adln() = 0;
};

// Discards everything.
class TNilStorage : public TTextStorage {
  QL_CLASS(TNilStorage, TTextStorage)

 public:
  void clear() override {}
  void ad(const String& texte) override {}
  void ad_() override {}
  void adln() override {}
};

// Appends to a string in memory; lines end with carriage return and line feed.
class TStringStorage : public TTextStorage {
  QL_CLASS(TStringStorage, TTextStorage)

 public:
  void clear() override { fBuffer.clear(); }
  void ad(const String& texte) override { fBuffer += texte; }
  void ad_() override { fBuffer += u' '; }
  void adln() override { fBuffer += u"\r\n"; }
  const String& GetAsString() const { return fBuffer; }

 protected:
  String fBuffer;
};

// Line buffer: each end of line hands the buffered line (without its end) to flush.
class TStringBuffer : public TStringStorage {
  QL_CLASS(TStringBuffer, TStringStorage)

 public:
  void adln() override;
  // A line still buffered is flushed before the object goes.
  void BeforeDestruction() override;

 protected:
  virtual void flush(const String& ligne) = 0;
};

// Sends each line to the debugger's output.
class TDebugStorage : public TStringBuffer {
  QL_CLASS(TDebugStorage, TStringBuffer)

 protected:
  void flush(const String& ligne) override;
};

// Writes each text as UTF-8 (no byte-order mark) to a stream it does not own.
class TUTF8StreamStorage : public TTextStorage {
  QL_CLASS(TUTF8StreamStorage, TTextStorage)

 public:
  explicit TUTF8StreamStorage(TStream* flux) : FStream(flux) {}
  // Truncates the stream to nothing.
  void clear() override;
  void ad(const String& texte) override;
  void ad_() override;
  void adln() override;

 protected:
  TStream* FStream;
};

class TMemStreamStorage : public TUTF8StreamStorage {
  QL_CLASS(TMemStreamStorage, TUTF8StreamStorage)

 public:
  explicit TMemStreamStorage(TMemoryStream* flux);
};

// Forwards every operation to the first sink, then to the second; owns neither.
class TDualStorage : public TTextStorage {
  QL_CLASS(TDualStorage, TTextStorage)

 public:
  TDualStorage(TTextStorage* premier, TTextStorage* second)
      : FStorage1(premier), FStorage2(second) {}
  void clear() override;
  void ad(const String& texte) override;
  void ad_() override;
  void adln() override;

 protected:
  TTextStorage* FStorage1;
  TTextStorage* FStorage2;
};

// Keeps everything in its own memory stream and echoes it to a replaceable second sink
// (discarding at creation). Owns both sinks and the stream.
class TDbgStorage : public TDualStorage {
  QL_CLASS(TDbgStorage, TDualStorage)

 public:
  TDbgStorage();
  ~TDbgStorage() override;

  // Writes the pending line end to both sinks first.
  void adln() override;
  // Text written to both sinks just before the next end of line.
  void SetLineEnd(const String& texte) { FLineEnd = texte; }
  // Replaces the second sink, freeing the previous one; none stands for a discarding sink.
  void SetStorage2(Possede<TTextStorage> second);
  TMemoryStream& MemStream() { return *FMemStream; }

 protected:
  Possede<TMemoryStream> FMemStream;
  Possede<TTextStorage> FPremier;
  Possede<TTextStorage> FSecond;
  String FLineEnd;
};

}  // namespace ql
