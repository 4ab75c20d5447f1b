/*
 * Passes the driver's calls on to a real GeneradorCFDI32 and returns its answers, so a test sees
 * genuine results along with the order of the calls. The method's name is logged before
 * forwarding, which means a call that fails is in the list too. Taxes accumulate in the order
 * given, while for the receiver the last one handed over is kept.
 */
#pragma once
// The system's generator with every call written down, in order, with what
// the driver handed it.
#include <QStringList>

#include <memory>
#include <vector>

#include "cfdi/GeneradorCFDI32.h"

class GeneradorGrabador : public IGeneradorCFDI {
 public:
  // The three pointers are not owned and are written through unchecked: they must not be null and
  // must outlive this object. In exchange the test can still read the record once the generator is
  // gone.
  GeneradorGrabador(QString carpeta, QStringList* llamadas, std::vector<ImpuestoCFDI>* impuestos,
                    ContribuyenteCFDI* receptor)
      : real_(std::move(carpeta)), llamadas_(llamadas), impuestos_(impuestos), receptor_(receptor) {}

  bool NuevoComprobante(const ComprobanteCFDI& c) override {
    *llamadas_ << QStringLiteral("NuevoComprobante");
    return real_.NuevoComprobante(c);
  }
  bool EstablecerEmisor(const ContribuyenteCFDI& e) override {
    *llamadas_ << QStringLiteral("EstablecerEmisor");
    return real_.EstablecerEmisor(e);
  }
  bool EstablecerRegimenFiscal(const QString& r) override {
    *llamadas_ << QStringLiteral("EstablecerRegimenFiscal");
    return real_.EstablecerRegimenFiscal(r);
  }
  bool EstablecerReceptor(const ContribuyenteCFDI& r) override {
    *llamadas_ << QStringLiteral("EstablecerReceptor");
    *receptor_ = r;
    return real_.EstablecerReceptor(r);
  }
  bool AgregarConcepto(const ConceptoCFDI& c) override {
    *llamadas_ << QStringLiteral("AgregarConcepto");
    return real_.AgregarConcepto(c);
  }
  bool AgregarImpuesto(const ImpuestoCFDI& i) override {
    *llamadas_ << QStringLiteral("AgregarImpuesto");
    // Stored before the real generator judges it, so a tax it refuses is recorded as well.
    impuestos_->push_back(i);
    return real_.AgregarImpuesto(i);
  }
  bool VerificarCSD(const QByteArray& k, const QString& c, const QByteArray& cer, const QString& rfc,
                    QString& error) override {
    *llamadas_ << QStringLiteral("VerificarCSD");
    return real_.VerificarCSD(k, c, cer, rfc, error);
  }
  bool GenerarCFDI(const QByteArray& k, const QString& c, const QByteArray& cer, QString& ruta,
                   QString& errores) override {
    *llamadas_ << QStringLiteral("GenerarCFDI");
    return real_.GenerarCFDI(k, c, cer, ruta, errores);
  }

 private:
  GeneradorCFDI32 real_;
  QStringList* llamadas_;
  std::vector<ImpuestoCFDI>* impuestos_;
  ContribuyenteCFDI* receptor_;
};
