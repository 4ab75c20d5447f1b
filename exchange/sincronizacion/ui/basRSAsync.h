#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

class clsDB;

// A query read behind the wait window, so the other windows keep painting.
class basRSAsync {
 public:
  // True when the query was read completely: its rows in filas (and the
  // names of its columns in *columnas) and their count in numero. False:
  // filas is not touched and numero is -1, with the database's complaint
  // in *error when the query itself failed (empty when the wait was closed
  // before the end). Read on db's database (none: the application's).
  static bool AbrirRsAsincrono(QVector<QVector<QVariant>>& filas, const QString& Origen, qint64& numero,
                               QStringList* columnas = nullptr, clsDB* db = nullptr, QString* error = nullptr);
};
