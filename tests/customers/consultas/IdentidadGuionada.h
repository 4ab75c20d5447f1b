/*
 * Plays the tax identity with answers set beforehand through public fields, so the online check
 * can be tested without a network. The check steps that matter for order add their names to a
 * shared log, which a test compares with the expected sequence. Filling the box also keeps the
 * code it was given and writes a fixed result.
 */
#pragma once
#include <QString>
#include <QStringList>

#include "CajaDePrueba.h"
#include "IInfoFiscalCliente.h"
#include "ListaDePrueba.h"
#include "numeros/Monto.h"

// An identity that answers as told and notes what it was asked.
class IdentidadGuionada : public IInfoFiscalCliente {
 public:
  bool consultable = true;
  bool valido = true;
  bool codigoValido = true;
  bool encontrado = true;
  bool agente = false;
  Monto porcentaje;
  QString nombre = QStringLiteral("COMERCIAL EL SOL, C.A.");
  // Mutable because const queries such as EsValido also write to the log.
  mutable QStringList llamadas;
  QString recibido;

  void LlenarRif(ICajaTexto& caja, const QString& codigo, IListaSeleccion* tipo, IListaSeleccion* pers) override {
    llamadas << QStringLiteral("LlenarRif");
    recibido = codigo;
    // Either list may be null, as when the caller has none to fill.
    if (pers) pers->Seleccionar(1);
    if (tipo) tipo->Seleccionar(1);
    // An invalid identity empties the box instead of leaving the typed text.
    caja.PonerTexto(valido ? QStringLiteral("J12345678-4") : QString());
  }
  bool EsValido() const override {
    llamadas << QStringLiteral("EsValido");
    return valido;
  }
  // Left out of the log, so asking it does not alter the expected sequence.
  bool EsCodigoValido() const override { return codigoValido; }
  bool ObtenerInfoInternet() override {
    llamadas << QStringLiteral("ObtenerInfoInternet");
    return encontrado;
  }
  bool RIFConsultablePorInternet() const override {
    llamadas << QStringLiteral("RIFConsultablePorInternet");
    return consultable;
  }
  QString NombreRazonSocialObtenidoInternet() const override { return nombre; }
  QString ValorCodigo() const override { return QStringLiteral("J123456784"); }
  QString ValorParaReportes() const override { return QStringLiteral("J12345678-4"); }
  bool EsAgenteDeRetencionObtenidoInternet() const override { return agente; }
  Monto PorcentajeRetencionObtenidoInternet() const override { return porcentaje; }
  QString NombreEnteTributario(bool conArticulo, bool conDel) const override {
    // conArticulo wins when both flags are set.
    return conArticulo ? QStringLiteral("el SENIAT") : conDel ? QStringLiteral("del SENIAT") : QStringLiteral("SENIAT");
  }
  QString NombreIdentificacionFiscal() const override { return QStringLiteral("RIF"); }
  QString EtiquetaIdentificacionFiscal() const override { return QStringLiteral("RIF:"); }
  QString SiglasPredeterminadasIVA() const override { return QStringLiteral("I.V.A."); }
};
