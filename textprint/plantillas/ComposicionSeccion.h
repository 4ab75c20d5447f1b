#pragma once
#include "plantillas/SecuenciasEmulacion.h"
#include "plantillas/TextoCompuesto.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <array>

class clsRecordset;

// One section of a text template turned into printer bytes. The elements
// are read in the language's order: the company, the escape character, the
// fields of the record set (kind by kind: ctm, ct, cfc, cfma, cfh, cm, cz,
// qr, c128, c39), the special values 0 to 20, the character codes and the
// printer functions. What a field puts in is data: no later step reads it,
// so a value holding "<abrirgaveta>" or "<x27>" prints those characters and
// never opens the drawer; the company name and the special values, which
// the program sets, are read by the steps after theirs.
//
// The section is read once when the object is made; composing a row only
// fills in the field values, so a detail is not parsed again per row.
class ComposicionSeccion {
 public:
  static constexpr int kValoresEspeciales = 21;
  using Especiales = std::array<QString, kValoresEspeciales>;

  enum class Alineacion { Izquierda, Centro, Derecha };
  enum class TipoCampo { ctm, ct, cfc, cfma, cfh, cm, cz, qr, c128, c39 };

  ComposicionSeccion(QByteArrayView seccion, const QString& compania, const Especiales& especiales,
                     const SecuenciasEmulacion& emulacion);

  // The section on the row where `rs` stands (no record set, or no row:
  // every field reads as empty), appended to `destino`.
  void Componer(const clsRecordset* rs, TextoCompuesto& destino) const;
  TextoCompuesto ProcesarSeccion(const clsRecordset* rs) const;

  // Fits a value to a width: with a line number (1 or more) the value is
  // first cut into lines of the width at blanks and only that line is kept;
  // a width below 1 is the value's own length; then padded or cut by the
  // alignment. A centred value gets (width - length) / 2 fill characters,
  // rounded half to even, on each side before it is cut to the width.
  static QString AjustarValor(Alineacion alineacion, const QString& valor, int ancho, int linea,
                              QChar relleno = QLatin1Char(' '));

  // The tag word of each printer function; empty for those without a tag.
  static const std::array<const char*, SecuenciasEmulacion::kFunciones>& NombresFunciones();

 private:
  struct Campo {
    TipoCampo tipo;
    QString nombre;
    Alineacion alineacion = Alineacion::Izquierda;
    int ancho = 0;
    int linea = 0;
  };
  // Template bytes, or (campo >= 0) the place of a field.
  struct Pieza {
    QByteArray texto;
    int campo = -1;
  };

  void ResolverCampos(const clsRecordset* rs) const;
  QByteArray ValorCampo(const Campo& c, const clsRecordset* rs, int indice, int tipoColumna) const;

  QVector<Pieza> piezas_;
  QVector<Campo> campos_;
  // Where each field stands in the last record set composed on.
  mutable const clsRecordset* resuelto_ = nullptr;
  mutable QVector<int> indices_;
  mutable QVector<int> tipos_;
};
