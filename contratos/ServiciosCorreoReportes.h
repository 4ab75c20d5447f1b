#pragma once
#include <QString>
#include <QStringList>

class QWidget;

// One report e-mail as the report engine hands it to the mail window: who
// it goes to, what it carries and what it says.
struct CorreoReporte {
  // The recipient's kind (1: anybody, chosen in the window) and code.
  int tipoDestinatario = 1;
  QString codigoDestinatario;
  // The message goes to the management recipients.
  bool gerencial = false;
  // Files attached, in this order.
  QStringList adjuntos;
  // The message's body paragraph and subject.
  QString cuerpo;
  QString asunto;
  // Further paragraphs after cuerpo, each already HTML.
  QStringList parrafos;
};

// What the mail window of the program offers the report engine: the viewer's
// e-mail button and the daily reports sent at the closing. Until it is
// installed the user is told that mail is not available and nothing is sent.
class ServiciosCorreoReportes {
 public:
  virtual ~ServiciosCorreoReportes() = default;

  // Prepares the mail window for the recipient, attaches the files, writes
  // body and subject and shows it modally over dueno. True once the window
  // was shown; false when it refused the recipient or mail is missing.
  virtual bool EnviarCorreo(QWidget* dueno, const CorreoReporte& correo);

  // The unattended management e-mail has somewhere to go: an account is
  // set up and some user receives the management reports (or a copy of
  // every message). Without mail, false.
  virtual bool CorreoGerencialListo();
};
