#pragma once
#include "ZelVuzazirExport.h"

#include <QString>

// The system's reversible text cipher: hexadecimal text with a fresh random
// salt, and a check word appended before enciphering that Decrypt requires at
// the end. Peers and files (exchange header, transport and backup files,
// enciphered options) depend on its exact layout, so it must not change; it
// is not a protection for secrets (those are sealed with the installation
// key).
class ZEL_VUZAZIR_EXPORT clsEncriptor {
 public:
  // The check word every program uses unless told otherwise.
  static QString palabraControlPredeterminada();
  // Changes the check word new objects start with, for the whole process;
  // an empty text goes back to the built-in one.
  static void establecerPalabraControlPredeterminada(const QString& palabra);

  clsEncriptor();
  explicit clsEncriptor(const QString& palabraControl);

  QString strKeyContainer() const { return strKeyContainer_; }
  void setStrKeyContainer(const QString& v) { strKeyContainer_ = v; }

  // The check word.
  QString AgregarCadena() const { return agregarCadena_; }
  void setAgregarCadena(const QString& v) { agregarCadena_ = v; }

  // Consumes strData (empty after a full run). vExito tells whether the check
  // word was there; it is left alone when strData is empty. Every failure
  // gives an empty text.
  QString Decrypt(QString& strData, bool& vExito) const;
  QString Encrypt(const QString& strData) const;

 private:
  QString strKeyContainer_;
  QString agregarCadena_;
};
