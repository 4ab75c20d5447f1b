#pragma once
#include <QString>

#include "IVWEB.h"

class clsDB;

// The web-shop server flags of this installation and the start page's
// notices about the exchange. The flags that depend only on the database
// variables ("VWEB", "VWEBS01", "VWEBS02") are read the first time any flag
// is asked for and then kept; the flag of the branch is read again whenever
// the session's company or branch is not the one it was read for, so that a
// change of company never leaves the previous branch's role in force.
class clsVWEB : public IVWEB {
 public:
  explicit clsVWEB(clsDB& db);

  // The instance the start-up created; null before it and after shut-down.
  static clsVWEB* Actual();

  // Variable "VWEB" exists.
  bool EsServidorVWeb() const override;
  // The code of the point the user picks in the pick-list dialog, empty when
  // cancelled or when there is none; the prompt defaults to "Favor
  // seleccione un Punto".
  QString SeleccionarPuntoVWeb(const QString& prompt = {});
  // "VWEB" and "VWEBS01" both exist.
  bool SrvDistribucionEntradaArticulos() const;
  // The current branch's row of CompaniasSede receives purchases or
  // inventory orders from the web service.
  bool CliDistribucionEntradaArticulos() const;
  // "VWEBS02" exists (with or without "VWEB").
  bool SrvProcesarPedidosTiendaVirtual() const;

  // The newest lot received from a point of the current company and branch,
  // with its age when older than a day; empty when not the server or when
  // none was received. Plain text: the line break is "\r\n".
  QString TextoUltimoLoteRecibido() const;
  // The notice of a session, not yet expired by the server's clock, of a
  // point of the current company and branch; empty otherwise.
  QString TextoSesionActiva() const;

  static QString TextoTransmisionEnCurso();
  static QString TextoAvisoLoteAntiguo();

 private:
  void CargarIndicadores() const;
  void CargarIndicadorSede() const;
  bool ExisteVariable(const QString& id) const;

  clsDB& db_;
  mutable bool cargado_ = false;
  mutable bool esServidorVWeb_ = false;
  mutable bool srvDistribucionEntradaArticulos_ = false;
  mutable bool srvProcesarPedidosTiendaVirtual_ = false;
  // The branch flag and the company and branch it was read for.
  mutable bool sedeCargada_ = false;
  mutable QString companiaLeida_;
  mutable QString sedeLeida_;
  mutable bool cliDistribucionEntradaArticulos_ = false;
};
