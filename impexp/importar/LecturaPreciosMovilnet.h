#pragma once
#include <QString>
#include <QVector>

#include <optional>

#include "hojas/HojaCalculo.h"
#include "importar/typeRenglonMovilnet.h"
#include "numeros/Monto.h"

// How the operator's workbook becomes rows: the data rows of the first
// sheet from row 4 down, and the codes each row derives from its model,
// brand and type texts.
class LecturaPreciosMovilnet {
 public:
  static constexpr int kPrimeraFila = 4;
  // Columns: A model, B brand, C type, E sale price, G cost.
  static constexpr int kColModelo = 1, kColMarca = 2, kColTipo = 3, kColPVP = 5, kColCosto = 7;
  // The workbook is read up to the last of them: notes further right never
  // count against the reader's budget of cells.
  static constexpr int kUltimaColumna = kColCosto;

  // Every data row from row 4 down to the first row that is no data row
  // (one of A, B, C, E, G empty, or E or G not a number).
  static QVector<typeRenglonMovilnet> LeerRenglones(const HojaCalculo::Resultado& hoja);
  // Row `fila` of the sheet as a record; none when it ends the reading.
  static std::optional<typeRenglonMovilnet> LeerRenglon(const HojaCalculo::Resultado& hoja, int fila);
  // The derived code, brand code, description and technology of a record
  // whose Modelo, Marca and Tecnologia (the type text) are set.
  static void PrepararRenglon(typeRenglonMovilnet& r);

  // "T" or "M" (modems), two letters of the brand and the model without
  // the brand and without blanks, cleaned as a code.
  static QString CodigoItem(const QString& modelo, const QString& marca, const QString& tipo);
  // Trimmed, without " ", "-", "/" and ".", at most 12 characters, upper case.
  static QString LimpiarCodigo(const QString& texto);
  // Removes from the model every occurrence (in any case) of each start of
  // the brand of two characters or more, the longest first.
  static QString QuitarMarcaDeModelo(const QString& modelo, const QString& marca);
  // "CDMA", "GSM" (also for "UMTS") or empty; a later match wins.
  static QString TecnologiaDeTipo(const QString& tipo);
  // The origin key: the MD5 (of the Windows-1252 bytes) of brand followed
  // by model, upper-cased, as 32 capital hexadecimal digits.
  static QString ClaveOrigen(const QString& marca, const QString& modelo);

  // A cell's amount: a number, or a text that reads as one (in the stored
  // form or as the user writes it); none otherwise.
  static std::optional<Monto> MontoDeCelda(const HojaCalculo::Celda& celda);
  // Leading and trailing blanks off (spaces only, as the workbook's texts
  // carry them).
  static QString Recortar(const QString& texto);
};
