#pragma once
#include <QDate>
#include <QList>
#include <QString>

#include <memory>

class QTemporaryDir;
class SincronizacionXML;

// The item pictures the exchange service sends (answer type 4, "Recibir
// actualización de Fotos de Item"): the answer lists item codes with the
// date of the service's picture; each item of this database whose stored
// picture is older is downloaded from the service's picture page and
// stored in the picture store, dated with the database server's day.
//
// The downloads run in the action's preparation, outside the answer's
// transaction; the handler then writes the rows in it. A download is taken
// only when the picture reader reads it as a picture (an error page or
// anything else is refused and logged); a picture that cannot be
// downloaded or stored is logged with the result False and the list goes
// on.
class FotosItemsVWEB {
 public:
  // The module tag and origin of item pictures.
  static QString Modulo() { return QStringLiteral("VELMORA"); }
  static constexpr int kOrigen = 1;
  // The characters an item code may have to be asked for.
  static QString LetrasPermitidas() { return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ-_1234567890"); }

  explicit FotosItemsVWEB(SincronizacionXML& procesador);
  ~FotosItemsVWEB();
  FotosItemsVWEB(const FotosItemsVWEB&) = delete;
  FotosItemsVWEB& operator=(const FotosItemsVWEB&) = delete;

  // Registers the action on the processor: the downloads as its
  // preparation and the storing as its handler, sharing one object that
  // lives as long as the processor's registrations.
  static void Registrar(SincronizacionXML& procesador);

  // The preparation: reads the list and downloads every picture that is
  // newer than the stored one. False when the answer has no list or the
  // processor's cancellation cut the list short.
  bool PrepararFotosItems();
  // The handler: stores the downloaded pictures. False when the answer has
  // no list; a picture that cannot be stored leaves the transaction to the
  // processor, which then applies nothing.
  bool RecibirFotosItems();
  // Downloads the picture of Codigo and keeps it for storing with
  // FechaLocal; Exito false when it could not be downloaded or is no
  // picture. A code with a character an address may not carry is logged,
  // not asked for, and counts as success.
  void DescargarImagenItem(const QString& Codigo, const QDate& FechaLocal, bool& Exito);

  // True when idItem holds only LetrasPermitidas(), compared exactly (no
  // lower case); otherwise LetraError gets the last offending character.
  // An empty code is valid.
  static bool ValidarLetrasCodigo(const QString& idItem, QString& LetraError);

  // The pictures downloaded and waiting to be stored.
  qsizetype Pendientes() const { return pendientes_.size(); }

 private:
  struct Pendiente {
    QString codigo;
    QDate fecha;
    QString archivo;
  };
  bool descargar(const QString& codigo, QString& archivo);
  // The stored picture of the code is dated on or after `fecha`.
  bool almacenadaDesde(const QString& codigo, const QDate& fecha) const;
  bool existeItem(const QString& codigo) const;
  void registrarResultado(const QString& codigo, bool exito);

  SincronizacionXML& x_;
  std::unique_ptr<QTemporaryDir> carpeta_;
  QList<Pendiente> pendientes_;
};
