#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// A query read behind the wait window, so the other windows keep painting.
class basRSAsync {
 public:
  // True when the query was read completely: its rows in filas (and the
  // names of its columns in *columnas) and their count in numero. False:
  // filas is not touched and numero is -1.
  static bool AbrirRsAsincrono(QVector<QVector<QVariant>>& filas, const QString& Origen, qint64& numero,
                               QStringList* columnas = nullptr);
};
