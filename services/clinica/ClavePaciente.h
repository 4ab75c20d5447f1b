#pragma once
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "DatosPaciente.h"

// How a patient's key is made from what the card holds, and how each box
// is normalised when the user leaves it. The key names the patient within
// its customer everywhere (histories, attentions, service orders).
class ClavePaciente {
 public:
  // The boxes' lengths.
  static constexpr qint32 kLargoNombre = 30;
  static constexpr qint32 kLargoIdentidad = 14;
  static constexpr qint32 kLargoModelo = 25;
  static constexpr qint32 kLargoSerial = 15;
  static constexpr qint32 kLargoPlacas = 7;
  static constexpr qint32 kLargoAnio = 4;
  // A vehicle's make and colour count with this many characters.
  static constexpr qint32 kLargoListaVehiculo = 20;

  // The longest key of each kind (30, 45, 54).
  static qint32 LargoMaximo(qint32 tipoActor);

  // A person's name and identity: upper case, trimmed.
  static QString NormalizarNombre(const QString& texto);
  // An appliance's model as the desk typed it ("SAMSUNG UN43TU7000"): upper
  // case, trimmed, each run of blanks one blank.
  static QString NormalizarModelo(const QString& texto);
  // An appliance's serial: upper case, without any blank.
  static QString NormalizarSerial(const QString& texto);
  // A vehicle's plates and year: a code of 12 (trimmed, blanks become "_",
  // upper case).
  static QString NormalizarPlacas(const QString& texto);
  // A vehicle's make and colour as they enter the key.
  static QString NormalizarListaVehiculo(const QString& texto);

  // A Mexican CURP as it is written: 18 characters, four letters, the
  // birth date (six digits), the sex (H, M or X), the state (two letters),
  // three consonants, the differentiator (a letter or digit) and a check
  // digit. It is the person's identity as a whole, never an RFC cut short.
  static bool EsCURP(const QString& texto);

  // The key of the kind the data says, from the fields as they stand
  // (normalised first, as leaving each box does).
  static QString Componer(const DatosPaciente& d);

  // The appliance types offered, in order; the first is the default.
  static const QStringList& TiposEquipo();
};
