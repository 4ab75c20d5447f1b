#pragma once
// The invoice driver's surroundings as a test sets them: the company, the
// branch's values, a series that hands out numbers and counts them, the
// server's clock, and the annulment and cancellation a test decides.
#include <QMap>
#include <QStringList>

#include "cfdi/IEntornoCFDI.h"

class EntornoCFDIDePrueba : public IEntornoCFDI {
 public:
  QString nombre = QStringLiteral("EMPRESA DE PRUEBA SA DE CV");
  QString rfc = QStringLiteral("abc-010101-ab1");
  QMap<QString, QString> valores;
  std::optional<QByteArray> cer, key;
  std::optional<QString> clave;
  qint32 siguienteFolio = 41;
  QString prefijo = QStringLiteral("A");
  bool hayFolio = true;
  QList<qint32> foliosPedidos;  // the document kind of each request
  QDateTime ahora{QDate(2026, 12, 28), QTime(10, 0)};
  bool anulada = false;
  bool cancelada = false;
  QList<qint32> cancelaciones;
  QStringList avisos;

  QString NombreFiscalEmisor() override { return nombre; }
  QString RFCEmisor() override { return rfc; }
  QString ValorSede(const QString& id) override { return valores.value(id); }
  std::optional<QByteArray> ArchivoSede(const QString& id) override {
    return id == QStringLiteral("CFDI_CER") ? cer : key;
  }
  std::optional<QString> ClaveLlave() override { return clave; }
  bool ObtenerCorrelativo(qint32 tipo, qint32& numero, QString& p, QString& motivo) override {
    foliosPedidos << tipo;
    if (!hayFolio) {
      motivo = QStringLiteral("sin serie");
      return false;
    }
    numero = siguienteFolio++;
    p = prefijo;
    return true;
  }
  QDateTime FechaHoraServidor() override { return ahora; }
  bool AnulacionConfirmada(qint32) override { return anulada; }
  bool CancelarCFDIVenta(qint32 idVenta, QString&) override {
    cancelaciones << idVenta;
    return cancelada;
  }
  bool CFDICanceladoVenta(qint32) override { return cancelada; }
  void Avisar(const QString& texto, const QString&) override { avisos << texto; }
};
