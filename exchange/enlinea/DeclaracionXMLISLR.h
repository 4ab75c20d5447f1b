#pragma once
#include <QByteArray>
#include <QDate>
#include <QString>
#include <QtGlobal>

#include <memory>

#include "numeros/Monto.h"

namespace pugi {
class xml_document;
}

// The monthly declaration of income-tax withholdings to suppliers in the
// tax authority's XML form: the root RelacionRetencionesISLR with the
// agent's tax id and the period, then one DetalleRetencion per withholding
// in the listing's order. No namespace, no indentation, UTF-8. Numbers are
// written with a point whatever the workstation's regional settings.
class DeclaracionXMLISLR {
 public:
  // One withholding, as the declaration takes it.
  struct Detalle {
    QString rifRetenido;  // declaration form
    QString numeroFactura;  // as stored
    QString numeroControl;  // as stored
    QDate fechaOperacion;
    qint32 codigoConcepto = 0;
    Monto montoOperacion;
    Monto porcentaje;  // already times 100
  };

  DeclaracionXMLISLR();
  ~DeclaracionXMLISLR();
  DeclaracionXMLISLR(const DeclaracionXMLISLR&) = delete;
  DeclaracionXMLISLR& operator=(const DeclaracionXMLISLR&) = delete;

  // Starts a new document: the declaration and the root with its two
  // attributes. Amounts are rounded to `decimales` (the currency's).
  void CrearEncabezado(const QString& rifAgente, const QString& periodo, qint32 decimales);
  void AgregarDetalleRetencion(const Detalle& d);
  // The document as saved: UTF-8, no byte-order mark.
  QByteArray Texto() const;

  // The invoice number: the last ten characters of the trimmed text, ASCII
  // letters and digits only, without leading zeros; "0" when nothing is
  // left.
  static QString LimpiarNumeroFactura(const QString& numero);
  // The control number: the last eight characters of the trimmed text in
  // upper case, digits only, without leading zeros; "NA" when nothing is
  // left.
  static QString LimpiarNumeroControl(const QString& numero);
  static QString QuitarCerosIzquierda(const QString& texto);
  // Rounded half to even to the decimals, shortest plain form with a point:
  // 1500, 1234.5, -0.25.
  static QString FormatoMontoXML(const Monto& monto, qint32 decimales);
  // dd/MM/yyyy.
  static QString FormatoFechaXML(const QDate& fecha);
  // Three digits, the last three of a longer number (2 gives 002, 1001
  // gives 001).
  static QString CodigoConcepto(qint32 codigo);

  // The company code can be part of a file name inside the folder: no
  // separator, no "..", no control character, not empty.
  static bool CodigoCompaniaAdmisible(const QString& compania);
  // <carpeta>/ISLR_XML_<periodo>_<compania>.xml; empty when the company
  // code cannot be part of a file name.
  static QString NombreArchivoXML(const QString& carpeta, const QString& periodo, const QString& compania);

 private:
  std::unique_ptr<pugi::xml_document> doc_;
  qint32 decimales_ = 2;
};
