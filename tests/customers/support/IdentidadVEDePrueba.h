#pragma once
// A Venezuelan taxpayer identity for the customer tests: prefix V, E, P, J
// or G, eight digits and the check digit of the weights 4 3 2 7 6 5 4 3 2.
// A natural person's number is valid without the digit (a cédula); typed
// with a digit that does not verify it counts as a cédula only. The box
// receives the report form: nine characters for a cédula, "V12345678-1"
// for a RIF whose digit verifies.
#include <QRegularExpression>
#include <QString>

#include "ICajaTexto.h"
#include "IInfoFiscalCliente.h"
#include "IListaSeleccion.h"

class IdentidadVEDePrueba : public IInfoFiscalCliente {
 public:
  static QChar Digito(const QString& nueveCaracteres) {
    static const QString letras = QStringLiteral("VEJPG");
    static const int valorLetra[] = {1, 2, 3, 4, 5};
    static const int pesos[] = {4, 3, 2, 7, 6, 5, 4, 3, 2};
    int suma = valorLetra[letras.indexOf(nueveCaracteres.at(0))] * pesos[0];
    for (int i = 1; i < 9; ++i) suma += nueveCaracteres.at(i).digitValue() * pesos[i];
    const int d = 11 - suma % 11;
    return QChar(u'0' + (d >= 10 ? 0 : d));
  }

  void ReconocerRif(const QString& valor) override {
    valido_ = rif_ = false;
    codigo_.clear();
    juridico_ = false;
    static const QRegularExpression forma(QStringLiteral("^([VEJPG])-?(\\d{8})-?(\\d?)$"));
    const auto m = forma.match(valor.trimmed().toUpper());
    if (!m.hasMatch()) return;
    const QString base = m.captured(1) + m.captured(2);
    juridico_ = m.captured(1) == u"J" || m.captured(1) == u"G";
    if (!m.captured(3).isEmpty() && m.captured(3).at(0) == Digito(base)) {
      valido_ = rif_ = true;
      codigo_ = base + m.captured(3);
    } else if (!juridico_) {
      valido_ = true;
      codigo_ = base;
    }
  }
  void LlenarRif(ICajaTexto& txtRIF, const QString& codigo, IListaSeleccion* tipo,
                 IListaSeleccion* personeria) override {
    ReconocerRif(codigo);
    if (personeria) personeria->Seleccionar(valido_ ? Personeria() : 0);
    if (tipo) tipo->Seleccionar(valido_ && rif_ ? 1 : 0);
    txtRIF.PonerTexto(ValorParaReportes());
  }
  bool EsValido() const override { return valido_; }
  bool EsRIF() const override { return rif_; }
  bool EsCedula() const override { return valido_ && !rif_; }
  QString ValorCodigo() const override { return codigo_; }
  QString ValorParaReportes() const override {
    if (!valido_) return {};
    return rif_ ? codigo_.left(9) + u'-' + codigo_.mid(9) : codigo_;
  }
  qint32 Personeria() const override { return juridico_ ? 1 : 0; }
  qint32 TipoClienteContribuyente() const override { return rif_ ? 1 : 0; }
  QString TituloContribuyente() const override { return QStringLiteral("Contribuyente"); }
  QString TituloNoContribuyente() const override { return QStringLiteral("No Contribuyente"); }
  QString TituloPersonaNaturalAbreviado() const override { return QStringLiteral("Natural"); }
  QString TituloPersonaJuridicaAbreviado() const override { return QStringLiteral("Jurídica"); }
  QString NombreIdentificacionFiscal() const override { return QStringLiteral("RIF"); }
  QString EtiquetaIdentificacionFiscal() const override { return QStringLiteral("RIF:"); }

 private:
  bool valido_ = false;
  bool rif_ = false;
  bool juridico_ = false;
  QString codigo_;
};
