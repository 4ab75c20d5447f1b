#pragma once
// Library-internal: not exported.
#include <QString>

// The run-time file errors the file services raise and show, with the
// descriptions the program's users know them by.
namespace errores_archivo {
enum : int {
  kDesbordamiento = 6,
  kNumeroArchivoIncorrecto = 52,
  kArchivoNoEncontrado = 53,
  kArchivoYaAbierto = 55,
  kErrorES = 57,
  kDemasiadosArchivos = 67,
  kPermisoDenegado = 70,
  kAccesoRuta = 75,
  kRutaNoEncontrada = 76,
};

QString descripcion(int numero);
[[noreturn]] void lanzar(int numero, const QString& fuente);
}  // namespace errores_archivo
