#pragma once
#include <QVariant>
#include <QString>
#include <QtGlobal>

#include <functional>

class clsDB;
class clsSQLSyntaxEngine;
class DocumentoSolicitud;
class ICanalSubidaLotes;

// Delivers the closed, unprocessed upload lots of one company and site to
// the exchange service, oldest first, one request per lot, after asking the
// service whether it has the lot already. A failure ends the attempt; the
// next attempt starts again from the oldest lot left, up to 20 attempts.
//
// A delivered lot is marked with a claim that only one uploader can win
// (`Procesado` set only where it is still 0), so two uploads of the same
// site never both count a lot; a lot is marked only after the service took
// it, so an upload cut off before the mark sends it again next time (and the
// service's availability answer keeps it from being applied twice).
class SubidaLotes {
 public:
  // Adds the lot's content to the request, with the master tables first
  // when `conMaestros`: True when every section did.
  using FuenteContenido = std::function<bool(DocumentoSolicitud& solicitud, qint32 lote, bool conMaestros)>;

  static constexpr int kIntentos = 20;
  // After an attempt the service did not answer at all, the next waits
  // longer each time (from the first pause, doubling, up to the longest);
  // this many such attempts in a row end the upload with one message.
  static constexpr int kIntentosSinRespuesta = 5;
  static constexpr int kPausaInicialMs = 2000;
  static constexpr int kPausaMaximaMs = 30000;

  SubidaLotes(clsDB& db, const clsSQLSyntaxEngine& sx, ICanalSubidaLotes& canal, FuenteContenido contenido);

  // The client's company and site; setting them clears the master-data-sent
  // flag.
  void EstablecerCompania(const QString& compania, const QString& sede);
  // False while the next accepted lot request must carry the master tables.
  bool DatosMaestrosEnviados() const { return maestrosEnviados_; }
  // The client's word that it sent them already for its company.
  void EstablecerDatosMaestrosEnviados(bool enviados) { maestrosEnviados_ = enviados; }

  // False when the list of lots could not be read, or when a lot was still
  // left undelivered after the last attempt.
  bool SubirLotes();
  bool TransmitirLote(qint32 lote, bool& marcarProcesado);
  bool SubirLote(qint32 lote, bool& marcarProcesado);
  bool VerificarLoteDisponible(qint32 lote);

  // The service's word that it has lot `lote` already: marks that lot alone,
  // of this company and site, and only while unprocessed. True when the
  // statement ran (whether or not a row was still to mark).
  // What the last run delivered: lots marked processed (sent here or found
  // at the service) and the documents those sent here carried.
  int LotesEnviados() const { return lotesEnviados_; }
  int DocumentosEnviados() const { return documentosEnviados_; }
  // The last run stopped because the service could not be reached.
  bool SinConexion() const { return sinConexion_; }

  bool MarcarLoteEnviadoPorServidor(qint32 lote);
  // The same mark for any uploader of the company and site (the answer
  // handler of the service's word writes it through here). With `delPunto`,
  // tells whether the lot is one of that company and site (marked now or
  // already).
  static bool MarcarLoteEnviadoPorServidor(clsDB& db, const QString& compania, const QString& sede, qint32 lote,
                                           bool* delPunto = nullptr);

 private:
  bool marcarEntregado(qint32 lote, const QVariant& inicio);
  QVariant ahoraServidor();
  bool loteProcesado(qint32 lote, bool& procesado);

  clsDB& db_;
  const clsSQLSyntaxEngine& sx_;
  ICanalSubidaLotes& canal_;
  FuenteContenido contenido_;
  QString compania_;
  QString sede_;
  bool maestrosEnviados_ = false;
  int lotesEnviados_ = 0;
  int documentosEnviados_ = 0;
  int documentosLote_ = 0;
  bool sinConexion_ = false;
};
