#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

class clsDB;

// The document counters of each fiscal printer (table CorrelativosIF): per
// printer serial and document kind the last number used, and whether the
// user is asked for every number or for the next one only. The posting
// engine keeps them while it issues a sale: it stores the number a printer
// reported, and takes the next one from here when the printer gave none.
//
// A printer that reports no serial (blank, or the placeholder "IF" some
// models answer with) has no counters: its numbers are always asked of the
// user, and an "IF" row shared by every such printer is never made.
class ContadoresImpresoraFiscal {
 public:
  static constexpr qint32 kTipoEventoNumeracion = 31;

  explicit ContadoresImpresoraFiscal(clsDB& db) : db_(db) {}

  // No serial of its own: blank after trimming, or "IF".
  static bool SinSerial(const QString& serial);

  // The next number of the printer and kind (the stored one plus one) and
  // whether the user must confirm it. Reading does not advance the counter;
  // a missing row is made. A printer without a serial writes event CORM
  // with the caller's number, leaves the number as given, asks for it and
  // answers true. False when the row could not be made or read.
  bool ObtenerCorrelativoDB(const QString& serial, qint32 tipo, qint32& numero, bool& solicitar);
  // The last number stored for the printer and kind, without making a row:
  // nothing when there is none (or no serial). *ok false when unreadable.
  std::optional<qint32> UltimoNumero(const QString& serial, qint32 tipo, bool* ok = nullptr);
  // Stores the number the printer reported, making the row when missing;
  // the flags stay. False for a printer without a serial (nothing written).
  bool GuardarCorrelativoDB(const QString& serial, qint32 tipo, qint32 numero);
  // Stores the number the user typed off the ticket: the next one is not
  // asked again (unless the row asks for every number).
  bool GuardarCorrelativoConfirmado(const QString& serial, qint32 tipo, qint32 numero);
  // A failed print of a kind the printer does not number by itself: the
  // next number is confirmed by the user.
  bool MarcarSolicitarProximo(const QString& serial, qint32 tipo);

 private:
  bool AsegurarFila(const QString& serial, qint32 tipo);
  bool Actualizar(const QString& asignaciones, const QString& serial, qint32 tipo, const QVariantList& valores);

  clsDB& db_;
};
