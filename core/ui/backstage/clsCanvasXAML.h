#pragma once
#include <QString>
#include <QtGlobal>

#include "IContenidoInicio.h"

class clsDB;

// The start page behind the ribbon: a greeting to the logged-in user and up
// to three short status texts (the last batch received from the web shop, a
// transmission in progress, the age of the last backup), over a header band
// whose colour follows the window's theme, with the logo in the lower right
// corner. The main window makes one for each login and refreshes it on its
// timer. Every text that comes from the database or another part of the
// program is plain text here and is escaped when the markup is composed.
class clsCanvasXAML : public IContenidoInicio {
 public:
  static constexpr int kCadenaBuenosDias = 35654;
  static constexpr int kCadenaBuenasTardes = 35655;
  static constexpr int kCadenaBuenasNoches = 35656;

  // Not owned; without a database there is no greeting and no backup notice.
  explicit clsCanvasXAML(clsDB* db);

  // Re-reads the greeting for the session user (UsuarioActual) and the
  // status texts.
  void RefrescarContenido() override;

  // The start page's text column as rich text.
  QString CanvasCompleto() const;
  // The same for the main window (the theme only colours the header band).
  QString CanvasCompleto(qint32) override { return CanvasCompleto(); }
  // Colour of the header band at its top (white at its bottom).
  static QString ColorEncabezado(qint32 Tema);
  static constexpr int kAltoEncabezado = 150;
  // The logo as its kept drawing (CanvasVelmora).
  static QString Logotipo();

  // "Buenos días " before 12, "Buenas tardes " until 19, then "Buenas noches ".
  static QString Saludo(int hora);

  // The texts of the last refresh, as read (not escaped).
  const QString& LineaSaludo() const { return saludo_; }
  const QString& TextoRespaldo() const { return respaldo_; }
  const QString& TextoUltimoLote() const { return ultimoLote_; }
  const QString& TextoTransmision() const { return transmision_; }

  // The backup notice is not shown in the development environment.
  bool EnEntornoDesarrollo = false;

 private:
  int horaServidor() const;

  clsDB* db_;
  QString saludo_;
  QString respaldo_;
  QString ultimoLote_;
  QString transmision_;
};
