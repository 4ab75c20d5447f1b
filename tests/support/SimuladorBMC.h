#pragma once
// A BMC / The Factory HKA fiscal printer on a pseudo-terminal, byte for
// byte: the code under test opens Ruta() as its serial port. It records
// every byte and every frame it gets; it answers ENQ with its status frame
// (STX, S1, S2, ETX, check byte), a frame with a bad check byte with NAK,
// the reads S1, S2, S3, S6 and S7 with a frame and every other command
// with ACK.
// It keeps the open document, its lines, payments and totals, and numbers
// each document it closes. Faults are scripted per frame.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <deque>
#include <utility>

#include "ImpresoraSimulada.h"

class SimuladorBMC : public ImpresoraSimulada {
 public:
  enum class Falla {
    Ninguna,
    PerderRespuesta,  // done, the answer never leaves
    NAK,              // not done: the printer could not read the frame
    Anuncio,          // done, then ENQ and (after the ACK) a clean status
    Ocupada,          // not done: ENQ and a busy status
    SinPapel,         // done: ENQ and a paper-out status
    Rechazo,          // not done: ENQ and a fiscal-error status
    Silencio,         // not done, nothing said
  };

  SimuladorBMC();
  ~SimuladorBMC() override;

  // The faults of the coming frames, one a frame in the order received.
  void Guionar(Falla f);
  // The fault of the next frame whose command starts with `prefijo`.
  void GuionarComando(const QByteArray& prefijo, Falla f);
  // Fixed status bytes for every status frame (0 for both: as the state says).
  void FijarEstado(quint8 s1, quint8 s2);
  // The three rate lines and the fourth line of the S3 answer.
  void Tasas(const QStringList& lineas);
  void Numeros(int numeroCF, int numeroNC, int ultimoZ);
  // An invoice left open, as after a till that died mid-document.
  void DejarFacturaAbierta();
  // The slip station: whether a sheet is in place at each "S6" in turn (the
  // last one stays), and the magnetic-ink line the reader finds.
  void PapelSlip(const QList<bool>& enSuSitio);
  void LineaMICR(const QByteArray& linea);
  bool SlipActivo() const;
  // Cheque fronts printed (the station on and a sheet in place).
  int ChequesEstampados() const;

  // Each command done, once, in order.
  QList<QByteArray> Ejecutados() const;
  // Waits (at most `ms`) until `n` frames whose command starts with
  // `prefijo` came: for commands sent without waiting for an answer.
  bool EsperarComando(const QByteArray& prefijo, int n = 1, int ms = 2000) const;

  int DocumentosCerrados() const;
  int DocumentosCancelados() const;
  int NumeroCF() const;
  int NumeroNC() const;
  bool DocumentoAbierto() const;

  // The frame of a command, worked out here on its own.
  static QByteArray Trama(const QByteArray& comando);

 private:
  // ENQ asks for the status frame; ACK lets an owed status frame go.
  QByteArray Suelto(char byte) override;
  // A frame with a bad check byte is answered NAK.
  QByteArray Atender(const QByteArray& trama) override;
  void OlvidarHechos() override;
  QByteArray AtenderCuerpo(const QByteArray& cuerpo);
  QByteArray Ejecutar(const QByteArray& cuerpo);
  QByteArray TramaEstado(quint8 s2extra, bool ocupada) const;
  void Cerrar();

  std::deque<Falla> fallas_;
  QList<std::pair<QByteArray, Falla>> fallasComando_;
  QByteArray anuncio_;  // the status frame owed after the host's ACK
  quint8 s1Fijo_ = 0, s2Fijo_ = 0;
  QStringList tasas_{QStringLiteral("01600"), QStringLiteral("00800"), QStringLiteral("02200"),
                     QStringLiteral("1234567890")};
  QList<QByteArray> ejecutados_;

  int abierto_ = 0;  // 0 none, 1 invoice, 2 credit note
  qint64 subtotal_ = 0, impuesto_ = 0, pagado_ = 0;  // cents
  qint64 ultimaBase_ = 0, ultimaTasa_ = 0;
  bool slip_ = false;
  QList<bool> papelSlip_{true};
  QByteArray micr_ = "123456789012345678901234567890";
  bool micrLeido_ = false;
  int estampados_ = 0;
  int numeroCF_ = 100, numeroNC_ = 20, ultimoZ_ = 7, cerrados_ = 0, cancelados_ = 0;
};
