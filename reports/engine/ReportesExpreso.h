#pragma once
#include <functional>

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class clsZelReportes;
struct CorreoReporte;
struct PeticionReporte;

// The daily management e-mail sent at the closing of a cash-register
// shift: the reports of a group run in express mode (no question, no
// preview, no printing: each one ends in a PDF file in the service's
// temporary folder), the files go attached to one e-mail in the program's
// mail window, and they are deleted once the window has closed.
class ReportesExpreso {
 public:
  explicit ReportesExpreso(clsZelReportes& reportes);
  ~ReportesExpreso();
  ReportesExpreso(const ReportesExpreso&) = delete;
  ReportesExpreso& operator=(const ReportesExpreso&) = delete;

  // The group's reports of the day of fechaHoy (group 0: report 47, sales
  // by item with amounts; any other group has none). True once the mail
  // window with the files was shown. Without a mail account set up or a
  // management recipient nothing runs and no window shows: the closing of
  // a shop that sends no mail is not interrupted. forzar has no effect.
  bool Enviar(const QDateTime& fechaHoy, qint16 grupoReportes = 0, bool forzar = false);

  // The report's title from the library's texts, "Reporte" when it has none.
  static QString TituloReporteNumero(qint32 numero);
  // The e-mail's subject and body for the company's registered name on a day.
  static QString Asunto(const QString& nombreFiscal, const QString& fecha);
  static QString Cuerpo(const QString& nombreFiscal, const QString& fecha);

  // The files the current call exported, in order.
  const QStringList& Archivos() const { return archivos_; }

  // --- What the e-mail hands its work to; the service's own by default.
  std::function<bool(const QString& modulo, const QString& clave, const PeticionReporte& peticion, QString* ruta)>
      CorrerReporte;
  std::function<bool(const CorreoReporte& correo)> MostrarCorreo;
  // Whether the e-mail has an account and a recipient to go to.
  std::function<bool()> CorreoListo;

 private:
  void Ejecutar(qint32 numero, const QDate& dia);
  bool EnviarCorreo(const QDateTime& fechaHoy);
  void VaciarArchivos();
  void Borrar(const QString& ruta);

  clsZelReportes& reportes_;
  QStringList archivos_;
};
