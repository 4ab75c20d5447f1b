#pragma once
#include <QString>
#include <QVariant>

#include <array>

// The columns of a patient's clinical record and their widths: the one
// list that the record's store writes by and that its window gives its
// boxes their maximum length from, so the two can never disagree (a test
// holds it to the widths each engine declares). The 72 free texts are in
// the window's order of boxes; the family answers in the order of their
// lists.
class CamposFichaClinica {
 public:
  enum Tabla : int { DatosPersonales = 0, HistoriaMedica = 1, HistoriaOdontologica = 2 };
  struct Campo {
    Tabla tabla;
    const char* columna;
    int ancho;
  };

  static constexpr int kTextos = 72;
  static constexpr int kFamilia = 12;
  static constexpr int kTablas = 3;

  static const std::array<Campo, kTextos>& Textos();
  static const std::array<const char*, kFamilia>& Familia();
  static Campo EstadoCivil();
  static Campo TipoUsuario();
  static QString NombreTabla(Tabla tabla);
  // The width of a text column of the record; 0 for none.
  static int Ancho(const QString& columna);

  // What a typed text becomes: upper case, trimmed.
  static QString Normalizar(const QString& texto);
  // The value a text column gets: the normalised text cut to the width,
  // NULL when empty.
  static QVariant ValorTexto(const QString& texto, int ancho);
  // The value a list's text gets: the text as shown, cut to the width,
  // NULL when empty.
  static QVariant ValorLista(const QString& texto, int ancho);
};
