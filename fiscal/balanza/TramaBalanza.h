#pragma once
#include <QByteArray>
#include <QtGlobal>

#include <optional>

// The scale's frames, read a byte at a time: "S" opens a frame, "P" closes
// it, and what lies between is the weight followed by its two-letter unit
// ("0.750kg"). The bytes may come in any chunks (one a read or a whole
// frame in one), so every byte is looked at on its own; an "S" in the middle
// of a frame throws the unfinished one away.
class TramaBalanza {
 public:
  // Longest text kept between the marks: a scale that never closes its
  // frame cannot make the buffer grow without end.
  static constexpr qsizetype kMaximo = 64;

  // What one chunk of bytes gave.
  struct Resultado {
    // Grams of the last valid frame closed in this chunk.
    std::optional<qint32> gramos;
    // Any frame (valid or not) was closed.
    bool tramasCerradas = false;
  };

  Resultado Alimentar(const QByteArray& bytes);
  // True between an "S" and its "P".
  bool EnTrama() const { return enTrama_; }
  void Reiniciar();

  // The grams of the text between the marks: a number with a period for its
  // decimals (blanks around it, a sign in front) and the unit "kg"; the
  // number is taken to four decimals and the grams rounded half to even.
  // Nothing for another unit, a text of two characters or fewer, a
  // malformed number or one past 32-bit grams.
  static std::optional<qint32> Interpretar(const QByteArray& texto);

 private:
  QByteArray trama_;
  bool enTrama_ = false;
};
