/*
 * Runs the desktop's xdg-email through the injected command runner, shows a modal open-file dialog
 * and forwards the wait for other programs to frmCerrarAplicaciones. The mail and file methods
 * work independently and share only the runner, held by reference, which must outlive this object.
 * Static initialisation also hands the wait to DialogosInstalados as a callback.
 */
#include "ui/DialogosSistema.h"

#include "dialogos/DialogosInstalados.h"

#include "correo/clsMAPIEnviarEmail.h"
#include "entorno/EntornoVelmora.h"
#include "mensajes/ServicioMensajes.h"
#include "sistema/FiltroDialogo.h"
#include "texto/TablaCadenas.h"
#include "ui/frmCerrarAplicaciones.h"

#include <QApplication>
#include <QFileDialog>
#include <QWidget>

const char* const DialogosSistema::kNombreDialogo = "CDL_SeleccionarArchivo";

DialogosSistema::DialogosSistema(IEjecutorComandos& ejecutor) : ejecutor_(ejecutor) {}

bool DialogosSistema::InvocarOutLook(QString Direccion, QWidget* F) {
  Direccion = Direccion.trimmed();
  if (Direccion.isEmpty()) {
    QApplication::beep();
    return false;
  }
  // An empty path short-circuits the && below, so nothing is run and a missing program ends in the
  // same message and false as a run that is not accepted.
  const QString xdgEmail = ejecutor_.buscarPrograma(QStringLiteral("xdg-email"));
  const bool ok =
      !xdgEmail.isEmpty() &&
      ejecutor_
          .ejecutar(xdgEmail, clsMAPIEnviarEmail::argumentosXdgEmail(QString(), QString(), QString(), Direccion),
                    clsMAPIEnviarEmail::kEsperaCorreo)
          .aceptado();
  if (!ok)
    ServicioMensajes::MsgBox(TablaCadenas::zelVuzazir().texto(10028), vb::Exclamation,
                             F ? F->windowTitle() : QString());
  return ok;
}

QString DialogosSistema::CDL_SeleccionarArchivo(const QString& RutaAbrir, const QString& NombreArchivoCompleto,
                                                const QString& Filtro, QWidget* CDL) {
  QString titulo;
  return CDL_SeleccionarArchivo(RutaAbrir, NombreArchivoCompleto, Filtro, CDL, titulo);
}

QString DialogosSistema::CDL_SeleccionarArchivo(const QString& RutaAbrir, const QString& NombreArchivoCompleto,
                                                const QString& Filtro, QWidget* CDL, QString& TituloDialogo) {
  // The default title is written back to the caller's variable; the overload above passes a local
  // one that is thrown away.
  if (TituloDialogo.isEmpty()) TituloDialogo = QStringLiteral("Seleccionar Archivo");
  const QString inicio = RutaAbrir.isEmpty() ? EntornoVelmora::carpetaDocumentos() : RutaAbrir;

  QFileDialog dialogo(CDL, TituloDialogo, inicio);
  dialogo.setObjectName(QString::fromLatin1(kNombreDialogo));
  dialogo.setAcceptMode(QFileDialog::AcceptOpen);
  dialogo.setFileMode(QFileDialog::ExistingFile);
  const QStringList filtros = FiltroDialogo::aFiltrosQt(Filtro);
  // Without usable filters the dialog keeps its own default instead of getting an empty list.
  if (!filtros.isEmpty()) dialogo.setNameFilters(filtros);
  if (!NombreArchivoCompleto.isEmpty()) dialogo.selectFile(NombreArchivoCompleto);
  if (dialogo.exec() != QDialog::Accepted) return QString();
  const QStringList elegidos = dialogo.selectedFiles();
  return elegidos.isEmpty() ? QString() : elegidos.constFirst();
}

bool DialogosSistema::EsperarACerrar() { return frmCerrarAplicaciones::EsperarACerrar(); }

namespace {
// The constant exists only so that its initialiser runs the registration during static
// initialisation, before anyone creates a DialogosSistema.
const bool g_instalado = [] {
  DialogosInstalados::InstalarEsperarACerrar([] { return DialogosSistema::EsperarACerrar(); });
  return true;
}();
}  // namespace
