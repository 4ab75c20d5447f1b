#pragma once
#include <QDateTime>
#include <QString>

#include <functional>

class clsDB;
class clsSQLSyntaxEngine;

// Hides, in one statement, every stock item that has been idle for a number
// of months and has no stock left anywhere. Nothing is deleted: hidden items
// stay in the database and can be brought back from their record card.
class LimpiezaBaseDatos {
 public:
  struct Opciones {
    bool ItemsExistenciaCero = false;
    // Offered and counted as a choice; nothing is hidden for it yet.
    bool Vendedores = false;
    qint32 Meses = 3;
  };

  // Receives each log line; NuevaLinea false continues the current line.
  using Bitacora = std::function<void(const QString& Texto, bool NuevaLinea)>;

  static bool HayAlgoSeleccionado(const Opciones& o) { return o.ItemsExistenciaCero || o.Vendedores; }

  // Midnight of the day that lies Meses calendar months before Ahora. The
  // time of day is dropped so a whole day of movements counts.
  static QDateTime FechaLimite(const QDateTime& Ahora, qint32 Meses);

  static QString SentenciaOcultarItems(const clsSQLSyntaxEngine& Sintaxis, const QDateTime& Limite);

  // Runs the chosen steps with Ahora as the server's current time; false when
  // a step failed. The database object shows a failed statement itself.
  static bool Ejecutar(clsDB& db, const Opciones& o, const QDateTime& Ahora, const Bitacora& log);
};
