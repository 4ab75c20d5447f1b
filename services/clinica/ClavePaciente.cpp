/*
 * Builds the text key that identifies a patient and normalises the parts it is made of. Componer
 * picks the layout by the kind of patient, passes most fields through their Normalizar method,
 * cuts each to its length and joins them with single blanks; LargoMaximo adds up the same lengths.
 * The methods are static and keep no state, so the same data gives the same key. A change to a cut
 * or a separator changes the keys made from then on, while those already stored stay as they were.
 */
#include "ClavePaciente.h"

#include "campos/ReglasCampos.h"

// Must follow the layout in Componer, separators included: 3+1+25+1+15 = 45 for an appliance,
// 7+1+4+1+20+1+20 = 54 for a vehicle. Other kinds count as a person.
qint32 ClavePaciente::LargoMaximo(qint32 tipoActor) {
  switch (tipoActor) {
    case DatosPaciente::Equipo:
      return 3 + 1 + kLargoModelo + 1 + kLargoSerial;
    case DatosPaciente::Vehiculo:
      return kLargoPlacas + 1 + kLargoAnio + 1 + kLargoListaVehiculo + 1 + kLargoListaVehiculo;
    default:
      return kLargoNombre;
  }
}

QString ClavePaciente::NormalizarNombre(const QString& texto) { return texto.toUpper().trimmed(); }

QString ClavePaciente::NormalizarModelo(const QString& texto) { return texto.toUpper().simplified(); }

QString ClavePaciente::NormalizarSerial(const QString& texto) {
  QString r;
  // Inner blanks go too, so " ab 12c" and "AB12C" give one serial.
  for (const QChar c : texto.toUpper())
    if (!c.isSpace()) r += c;
  return r;
}

QString ClavePaciente::NormalizarPlacas(const QString& texto) {
  QString r = texto.toUpper().trimmed();
  // 12 is the code's length in the box; Componer cuts further, to 7 for the plates and 4 for the
  // year.
  ReglasCampos::AcomodarCodigo_STD_String(r, 12);
  return r;
}

QString ClavePaciente::NormalizarListaVehiculo(const QString& texto) {
  // Cut again after the upper case: a letter may become two ("ß" is "SS").
  return texto.left(kLargoListaVehiculo).toUpper().trimmed().left(kLargoListaVehiculo);
}

// Each part is normalised before it is cut, so dropped blanks don't use up its length. "NEVERA",
// "samsung  rt38" and "ab 12" give "NEV SAMSUNG RT38 AB12". An empty part still leaves its
// separator. The appliance type is cut as it stands, without normalising.
QString ClavePaciente::Componer(const DatosPaciente& d) {
  const QChar b = u' ';
  switch (d.TipoActor) {
    case DatosPaciente::Equipo:
      return d.TipoEquipo.left(3) + b + NormalizarModelo(d.Modelo).left(kLargoModelo) + b +
             NormalizarSerial(d.Serial).left(kLargoSerial);
    case DatosPaciente::Vehiculo:
      return NormalizarPlacas(d.Placas).left(kLargoPlacas) + b + NormalizarPlacas(d.Anio).left(kLargoAnio) + b +
             NormalizarListaVehiculo(d.MarcaModelo) + b + NormalizarListaVehiculo(d.Color);
    default:
      return NormalizarNombre(d.Nombre).left(kLargoNombre);
  }
}

const QStringList& ClavePaciente::TiposEquipo() {
  static const QStringList t = {
      QStringLiteral("AIRE ACOND"), QStringLiteral("BLU-RAY"),    QStringLiteral("CAR-AUDIO"),
      QStringLiteral("COCINA"),     QStringLiteral("DVD"),        QStringLiteral("HOME THEATER"),
      QStringLiteral("LAVADORA"),   QStringLiteral("LAV-SEC"),    QStringLiteral("MICROONDAS"),
      QStringLiteral("MONITOR"),    QStringLiteral("NEVERA"),     QStringLiteral("SECADORA"),
      QStringLiteral("SONIDO"),     QStringLiteral("TABLET"),     QStringLiteral("TELÉFONO"),
      QStringLiteral("TV")};
  return t;
}

// Expects text already in upper case without blanks around it: a lower-case letter fails. Only the
// shape is tested, not whether the six digits form a real date.
bool ClavePaciente::EsCURP(const QString& texto) {
  // Also keeps the fixed positions below within the text.
  if (texto.size() != 18) return false;
  const auto letra = [](QChar c) { return c >= u'A' && c <= u'Z'; };
  const auto digito = [](QChar c) { return c >= u'0' && c <= u'9'; };
  const auto consonante = [&](QChar c) { return letra(c) && !QStringLiteral("AEIOU").contains(c); };
  for (int i = 0; i < 4; ++i)
    if (!letra(texto[i])) return false;
  for (int i = 4; i < 10; ++i)
    if (!digito(texto[i])) return false;
  if (texto[10] != u'H' && texto[10] != u'M' && texto[10] != u'X') return false;
  if (!letra(texto[11]) || !letra(texto[12])) return false;
  for (int i = 13; i < 16; ++i)
    if (!consonante(texto[i])) return false;
  return (letra(texto[16]) || digito(texto[16])) && digito(texto[17]);
}
