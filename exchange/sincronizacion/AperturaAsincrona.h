#pragma once
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

class QSqlDatabase;

// Opens a query on a worker thread, on a connection of its own made like the
// caller's (same engine, server, database and login), so that a long query
// or one over large binary rows does not freeze the windows: the caller's
// thread keeps running its events and learns the end through Terminada.
// Nothing of the caller's connection is touched from the worker.
//
// The rows arrive whole; the caller reads them after Terminada. An object
// destroyed before the end (the user closed the wait) lets the worker finish
// on its own and forgets its rows.
class AperturaAsincrona : public QObject {
  Q_OBJECT

 public:
  AperturaAsincrona(const QSqlDatabase& conexion, QString sql, QVariantList parametros = {},
                    QObject* parent = nullptr);
  ~AperturaAsincrona() override;

  // Starts the worker; returns at once. Once only.
  void Iniciar();
  // Returns once every worker started has ended. The application waits so
  // as it ends, and so does the program when it ends without one.
  static void EsperarTrabajadores();

  bool Terminada() const { return terminada_; }
  // The query was fetched completely.
  bool TodoOK() const { return todoOK_; }
  // -1 until the query was fetched completely.
  qint64 numeroRegistros() const { return todoOK_ ? filas_.size() : -1; }
  const QStringList& Columnas() const { return columnas_; }
  const QVector<QVector<QVariant>>& Filas() const { return filas_; }
  // The database's complaint when it failed.
  QString Error() const { return error_; }

 signals:
  void Terminado(bool todoOK);

 private:
  struct Estado;
  static void trabajar(Estado& e);
  void recibir();

  std::shared_ptr<Estado> estado_;
  bool iniciada_ = false;
  bool terminada_ = false;
  bool todoOK_ = false;
  QStringList columnas_;
  QVector<QVector<QVariant>> filas_;
  QString error_;
};
