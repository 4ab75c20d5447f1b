#include "opciones/ComandosConfiguracionImpresora.h"

#include <QEventLoop>

#include "impresora/FabricaImpresorasFiscales.h"
#include "impresora/HiloImpresoraFiscal.h"
#include "impresora/IImpresoraFiscal.h"
#include "impresora/TiposImpresoraFiscal.h"
#include "opciones/IDiagnosticoBematech.h"

namespace {

// Runs the job on the printer's thread and waits here serving events.
void EnHiloImpresora(const std::function<void()>& trabajo) {
  if (HiloImpresoraFiscal::Instancia().EsEsteHilo()) {
    trabajo();
    return;
  }
  QEventLoop espera;
  HiloImpresoraFiscal::Instancia().Ejecutar([&] {
    trabajo();
    QMetaObject::invokeMethod(&espera, &QEventLoop::quit, Qt::QueuedConnection);
  });
  espera.exec();
}

}  // namespace

ComandosConfiguracionImpresora::Resultado ComandosConfiguracionImpresora::ConDriver(
    qint32 tipo, const QString& puerto, const std::function<bool(IImpresoraFiscal&)>& orden) {
  Resultado r = Resultado::NoDisponible;
  EnHiloImpresora([&] {
    auto driver = FabricaImpresorasFiscales::Crear(tipo);
    if (!driver) return;
    driver->Puerto(puerto);
    if (!driver->LoopAbrirPuerto(false)) {
      r = Resultado::SinPuerto;
      return;
    }
    r = orden(*driver) ? Resultado::OK : Resultado::Fallo;
  });
  return r;
}

ComandosConfiguracionImpresora::Resultado ComandosConfiguracionImpresora::Preconfigurar(
    const QString& puerto, const QString& nombreFiscal, const QString& nombreComercial) {
  return ConDriver(TipoImpresoraFiscal::kBMC, puerto,
                   [&](IImpresoraFiscal& d) { return d.PreconfigurarVelmora(nombreFiscal, nombreComercial); });
}

ComandosConfiguracionImpresora::Resultado ComandosConfiguracionImpresora::SeleccionarEntrada(const QString& puerto,
                                                                                             QString* entrada) {
  QString leida;
  const Resultado r =
      ConDriver(TipoImpresoraFiscal::kBMC, puerto, [&](IImpresoraFiscal& d) { return d.PreConfigurarEntrada(leida); });
  if (entrada) *entrada = leida;
  return r;
}

ComandosConfiguracionImpresora::Resultado ComandosConfiguracionImpresora::ImprimirConfiguracion(const QString& puerto) {
  return ConDriver(TipoImpresoraFiscal::kBMC, puerto, [](IImpresoraFiscal& d) {
    QString salida;
    return d.ImprimirConfiguracion(salida);
  });
}

QString ComandosConfiguracionImpresora::TextoDiagnosticoBematech(bool dll, const QString& version, bool impresora,
                                                                 const QString& texto) {
  if (!dll) return QStringLiteral("No se encuentra el archivo BEMAFI32.DLL en el sistema");
  QString r = QStringLiteral("Se encontró BEMAFI32.DLL Versión: ") + version;
  if (impresora) return r + u'\n' + texto;
  return r + QStringLiteral(
                 "\n\nNo se pudo establecer comunicación con la impresora, verifique si está encendida o si el "
                 "puerto COM o USB está bien configurado en el archivo BEMAFI32.INI.\n\n"
                 "Si la impresora esta conectada por USB debe instalar los drivers correspondientes y utilizar "
                 "BEMAFI32.DLL versión igual o superior a 5.4\n\n"
                 "Luego de haber verificado puede intentar nuevamente.");
}

QString ComandosConfiguracionImpresora::DiagnosticoBematech() {
  QString resultado;
  EnHiloImpresora([&] {
    QString error;
    auto driver = FabricaImpresorasFiscales::Crear(TipoImpresoraFiscal::kBematech, &error);
    auto* diagnostico = dynamic_cast<IDiagnosticoBematech*>(driver.get());
    if (!diagnostico) {
      resultado = driver ? TextoDiagnosticoBematech(false, {}, false, {}) : error;
      return;
    }
    QString version, texto;
    const bool dll = diagnostico->DLLPresente(version);
    const bool impresora = dll && diagnostico->ImpresoraPresente(texto);
    resultado = TextoDiagnosticoBematech(dll, version, impresora, texto);
  });
  return resultado;
}
