#pragma once
#include "ZelVuzazirExport.h"
#include "sistema/EjecutorComandos.h"

#include <QString>
#include <QStringList>

// Hands a file to the desktop's mail program (xdg-email): a new message with
// the file attached, addressed or not, for the person to complete and send.
// Failures come back as a Spanish explanation and, when interactive, in a
// message box. The outcome codes keep the numbering the callers know from the
// mail interface of old (0 success, 1 cancelled, 2 failure, 11 attachment
// missing, 12 attachment unreadable...).
class ZEL_VUZAZIR_EXPORT clsMAPIEnviarEmail {
 public:
  enum Codigo : int {
    kExito = 0, kCancelado = 1, kFallo = 2, kErrorSesion = 3, kSinMemoria = 5,
    kAdjuntoNoEncontrado = 11, kAdjuntoNoAbre = 12, kAdjuntoEscritura = 13,
    // Not one of the old codes: no mail program could be found or started.
    kSinCorreo = -1,
    // An outcome xdg-email does not document.
    kDesconocido = 9999,
  };
  // A mail program started afresh by xdg-email may keep it waiting until the
  // message is closed; one still running after this is taken as accepted.
  static constexpr int kEsperaCorreo = 20000;

  explicit clsMAPIEnviarEmail(IEjecutorComandos& ejecutor = EjecutorComandos::actual());

  // A new message to DireccionEmail with the file attached and NombreArchivo
  // as subject and text. MensajeError gets the explanation of a failure and
  // is left alone on success.
  bool EnviarAttachment_Ext(const QString& RutaArchivo, const QString& NombreArchivo,
                            const QString& DireccionEmail, bool Interactivo = true);
  bool EnviarAttachment_Ext(const QString& RutaArchivo, const QString& NombreArchivo,
                            const QString& DireccionEmail, bool Interactivo, QString& MensajeError);

  // A new message with the file attached (NombreArchivo as subject), for the
  // person to address.
  bool EnviarAttachment(const QString& RutaArchivo, const QString& NombreArchivo, bool Interactivo = true);
  bool EnviarAttachment(const QString& RutaArchivo, const QString& NombreArchivo, bool Interactivo,
                        QString& MensajeError);

  // A mail program can be asked (xdg-email is installed); fixed at creation.
  bool MAPIHabilitado() const { return !xdgEmail_.isEmpty(); }

  // xdg-email's arguments; empty parts are left out (xdg-email refuses them).
  static QStringList argumentosXdgEmail(const QString& adjunto, const QString& asunto, const QString& cuerpo,
                                        const QString& direccion);
  // The outcome code of one run of xdg-email.
  static int codigoDeResultado(const ResultadoComando& r);
  // String-table number of a code's explanation.
  static int cadenaDeCodigo(int codigo);

 private:
  bool enviar(const QString& rutaArchivo, const QString& asunto, const QString& cuerpo, const QString& direccion,
              bool interactivo, QString& mensajeError);
  void reportarCodigo(int codigo, bool interactivo, QString& mensajeError) const;
  void reportarSinCorreo(bool interactivo, QString& mensajeError) const;

  IEjecutorComandos& ejecutor_;
  QString xdgEmail_;
};
