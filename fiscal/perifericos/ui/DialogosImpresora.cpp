/*
 * Lets the user pick an installed printer and keeps the pick in actual_, where the next dialog
 * starts. The dialog, the printer list and the question are functions, with Qt and the message
 * service as defaults. ShowPrinter first makes sure a printer exists, then asks, then matches the
 * answer against the installed list.
 */
#include "perifericos/ui/DialogosImpresora.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "mensajes/ServicioMensajes.h"
#include "perifericos/EleccionImpresora.h"
#include "texto/TablaCadenas.h"

namespace {

constexpr int kSinImpresora = 35310;
constexpr int kOtraVez = 35387;

}  // namespace

DialogosImpresora::DialogosImpresora(Dialogo dialogo, Instaladas instaladas, Preguntar preguntar)
    : dialogo_(std::move(dialogo)), instaladas_(std::move(instaladas)), preguntar_(std::move(preguntar)) {
  // The defaults must be in place before the list is read below, as calling an empty std::function
  // throws.
  if (!dialogo_)
    dialogo_ = [](QWidget* propietario, const QString& inicial, int orientacion) -> std::optional<QString> {
      QPrinter p;
      if (!inicial.isEmpty()) p.setPrinterName(inicial);
      if (orientacion == 1) p.setPageOrientation(QPageLayout::Portrait);
      if (orientacion == 2) p.setPageOrientation(QPageLayout::Landscape);
      QPrintDialog d(&p, propietario);
      if (d.exec() != QDialog::Accepted) return std::nullopt;
      return p.printerName();
    };
  if (!instaladas_) instaladas_ = [] { return QPrinterInfo::availablePrinterNames(); };
  if (!preguntar_)
    preguntar_ = [](const QString& texto) {
      return ServicioMensajes::MsgBox(texto, vb::YesNo | vb::Exclamation) == vb::Yes;
    };
  const QStringList lista = instaladas_();
  if (!lista.isEmpty()) {
    const QString predeterminada = QPrinterInfo::defaultPrinterName();
    // The system default is taken only if it is in the list, otherwise the first printer. With no
    // printers both names stay empty.
    actual_ = lista.contains(predeterminada) ? predeterminada : lista.first();
    recordada_ = actual_;
  }
}

DialogosImpresora::~DialogosImpresora() {
  if (!recordada_.isEmpty()) UbicarImpresora(recordada_);
}

bool DialogosImpresora::VerificarImpresoraInstalada() {
  bool primera = true;
  // The list is read anew on each turn, so a printer added meanwhile ends the loop; the first
  // question has its own text and later ones share another.
  while (instaladas_().isEmpty()) {
    if (!preguntar_(TablaCadenas::zelVuzazir().texto(primera ? kSinImpresora : kOtraVez))) return false;
    primera = false;
  }
  return true;
}

bool DialogosImpresora::ShowPrinter(QWidget* propietario, QString& nombreImpresora, int orientacion) {
  if (!VerificarImpresoraInstalada()) return false;
  const auto nombre = dialogo_(propietario, actual_, orientacion);
  if (!nombre) return false;
  const QString elegida = EleccionImpresora::Elegir(instaladas_(), *nombre);
  // When no installed printer matches, the current one stays and is the name returned. On a
  // refusal or cancel nombreImpresora is not touched.
  if (!elegida.isEmpty()) actual_ = elegida;
  nombreImpresora = actual_;
  return true;
}

bool DialogosImpresora::UbicarImpresora(const QString& dispositivo) {
  const QString i = EleccionImpresora::Ubicar(instaladas_(), dispositivo);
  if (i.isEmpty()) return false;
  actual_ = i;
  return true;
}

bool DialogosImpresora::SeleccionarImpresoraSimple(QWidget* padre, QString& nombre) {
  nombre = nombre.trimmed();
  // An unknown name is cleared before the dialog, so after a cancel the caller holds either the
  // trimmed installed name or an empty one.
  if (!UbicarImpresora(nombre)) nombre.clear();
  QString elegida;
  if (!ShowPrinter(padre, elegida)) return false;
  nombre = elegida;
  return true;
}
