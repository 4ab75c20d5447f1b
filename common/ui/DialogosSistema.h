#pragma once
#include "ZelVuzazirExport.h"
#include "sistema/EjecutorComandos.h"

#include <QString>

class QWidget;

// The desktop's mail program on an address, the open-file dialog and the
// wait for the other running programs, behind a header without widgets.
class ZEL_VUZAZIR_EXPORT DialogosSistema {
 public:
  explicit DialogosSistema(IEjecutorComandos& ejecutor = EjecutorComandos::actual());

  // A new message to Direccion ("mailto:" in front or not) in the desktop's
  // mail program. Blanks only: a beep and false. When the mail program
  // cannot be asked, a message titled with F's caption.
  bool InvocarOutLook(QString Direccion, QWidget* F);

  // Lets the person pick an existing file, starting in RutaAbrir (the
  // documents folder when empty) with NombreArchivoCompleto selected. The
  // dialog is owned by CDL (may be null). TituloDialogo becomes "Seleccionar
  // Archivo" when empty. The chosen full path, or empty when cancelled,
  // without a message.
  QString CDL_SeleccionarArchivo(const QString& RutaAbrir, const QString& NombreArchivoCompleto,
                                 const QString& Filtro, QWidget* CDL, QString& TituloDialogo);
  QString CDL_SeleccionarArchivo(const QString& RutaAbrir, const QString& NombreArchivoCompleto,
                                 const QString& Filtro, QWidget* CDL);

  // Waits, with the window that lists them, for the system's other running
  // programs to close before an update (see frmCerrarAplicaciones). True
  // when the caller may go on.
  static bool EsperarACerrar();

  // Name of the dialog object, so tests and scripts can find it.
  static const char* const kNombreDialogo;

 private:
  IEjecutorComandos& ejecutor_;
};
