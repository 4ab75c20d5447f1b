#pragma once
#include "ZelVuzazirExport.h"
#include "sistema/EjecutorComandos.h"

#include <QString>

class QWidget;

// The desktop's mail program on an address, and the open-file dialog.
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

  // Name of the dialog object, so tests and scripts can find it.
  static const char* const kNombreDialogo;

 private:
  IEjecutorComandos& ejecutor_;
};
