#pragma once
#include <QString>
#include <QtGlobal>

#include "ChequesPredeterminados.h"

class clsDB;

// Where a bank's cheque paper expects each printed field, as the cheque
// designs read it: the built-in place of each field, replaced field by field
// by the bank's rows of FormatosCheques; and the city the cheques are signed
// in, a database setting.
class DisposicionCheque {
 public:
  static constexpr int kCampos = ChequesPredeterminados::kCampos;
  // The database variable that names the city of the cheques.
  static constexpr const char* kVariableCiudad = "CIUDADCHEQUES";
  static QString CiudadPredeterminada() { return QStringLiteral("CARACAS"); }

  struct Campo {
    QString nombre;
    qint32 x = 0, y = 0, ancho = 0;  // twips on the cheque
    QString fuente;
    double puntos = 10;
    bool operator==(const Campo&) const = default;
  };

  // Field 0 "Cifra Numero", 1 "Beneficiario", 2 "Monto Letras 1",
  // 3 "Monto Letras 2", 4 "Lugar y Fecha", 5 "No endosable"; an empty
  // field for another index.
  static Campo Predeterminado(int idCampo);
  // The bank's field: the built-in one, with the position, width and size of
  // the bank's row and its font when the row names one. Without a database,
  // a bank code or a row (or when the row cannot be read) the built-in one.
  static Campo Leer(clsDB* db, const QString& banco, int idCampo);
  // The city of the setting, or CARACAS when it is not set.
  static QString Ciudad(clsDB* db);
};
