#pragma once
#include "ZelVuzazirExport.h"

#include <QByteArray>
#include <QString>

#include <exception>
#include <utility>

// A numbered error with a source and a description, as the library's classes
// raise them to their callers (the callers' error traps read all three).
class ZEL_VUZAZIR_EXPORT ErrorVB : public std::exception {
 public:
  // Numbers the run time uses for failures the library reports itself.
  static constexpr int kAccesoDenegado = 5;
  static constexpr int kDesbordamiento = 6;
  static constexpr int kArchivoNoEncontrado = 53;
  static constexpr int kErrorAccesoArchivo = 75;
  static constexpr int kFormatoNoValido = 193;
  static constexpr int kRecursoNoEncontrado = 326;

  ErrorVB(int numero, QString fuente, QString descripcion)
      : numero_(numero),
        fuente_(std::move(fuente)),
        descripcion_(std::move(descripcion)),
        utf8_(descripcion_.toUtf8()) {}

  int numero() const { return numero_; }
  const QString& fuente() const { return fuente_; }
  const QString& descripcion() const { return descripcion_; }

  const char* what() const noexcept override { return utf8_.constData(); }

 private:
  int numero_;
  QString fuente_;
  QString descripcion_;
  QByteArray utf8_;
};
