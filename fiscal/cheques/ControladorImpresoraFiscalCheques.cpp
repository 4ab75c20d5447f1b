// The cheque slot of the interface printers, for the bank's cheque window:
// which abilities the configured printer has, printing a cheque's front and
// reading its magnetic-ink line. Like every exchange with the printer they
// run on the printer's thread, with a driver made for the one call.
#include "impresora/ControladorImpresoraFiscal.h"

#include "impresora/FabricaImpresorasFiscales.h"
#include "impresora/IImpresoraFiscal.h"

namespace {

bool EsInterfaz(qint32 tipo) {
  return tipo == TipoImpresoraFiscal::kBMC || tipo == TipoImpresoraFiscal::kFacturaElectronica;
}

QString NombrePuerto(qint32 puerto) { return QStringLiteral("COM") + QString::number(puerto); }

}  // namespace

bool ControladorImpresoraFiscal::CapacidadesChequeOK(bool& PuedeEstampar, bool& PuedeEndosar, bool& PuedeLeer) {
  PuedeEstampar = PuedeEndosar = PuedeLeer = false;
  if (!cfg_.Habilitada || !EsInterfaz(cfg_.Tipo)) return false;
  const qint32 t = cfg_.Tipo;
  bool hay = false, estampar = false, endosar = false, leer = false;
  // The abilities are the driver's answers; the port stays closed.
  EjecutarEnHilo([&](IEntornoImpresionFiscal&) {
    if (auto driver = FabricaImpresorasFiscales::Crear(t)) {
      hay = true;
      estampar = driver->PuedeEstamparCheque();
      endosar = driver->PuedeEndosarCheque();
      leer = driver->PuedeLeerMIRCCheque();
    }
    return ResultadoImpresionFiscal();
  });
  if (!hay) return false;
  PuedeEstampar = estampar;
  PuedeEndosar = endosar;
  PuedeLeer = leer;
  return true;
}

bool ControladorImpresoraFiscal::OperacionCheque(const std::function<bool(IImpresoraFiscal&)>& operacion) {
  if (!EsInterfaz(cfg_.Tipo)) return false;
  const qint32 t = cfg_.Tipo;
  const qint32 puerto = cfg_.Puerto;
  bool ok = false;
  EjecutarEnHilo([&](IEntornoImpresionFiscal& e) {
    auto driver = FabricaImpresorasFiscales::Crear(t);
    if (!driver) return ResultadoImpresionFiscal();
    driver->Puerto(NombrePuerto(puerto));
    e.Log(QStringLiteral("Abriendo puerto ") + NombrePuerto(puerto));
    if (!driver->LoopAbrirPuerto(false)) {
      e.LogError();
      return ResultadoImpresionFiscal();
    }
    e.LogOK();
    ok = operacion(*driver);
    return ResultadoImpresionFiscal();
  });
  return ok;
}

bool ControladorImpresoraFiscal::EstamparChequeOK(const QString& Beneficiario, const Monto& MontoCheque,
                                                  const QDateTime& FechaCheque) {
  return OperacionCheque(
      [&](IImpresoraFiscal& d) { return d.EstamparCheque(Beneficiario, MontoCheque, FechaCheque); });
}

bool ControladorImpresoraFiscal::LeerMICROK(QString& MICRObtenido) {
  MICRObtenido.clear();
  QString leido;
  const bool ok = OperacionCheque([&](IImpresoraFiscal& d) { return d.LeerMICROK(leido); });
  if (ok) MICRObtenido = leido;
  return ok;
}
