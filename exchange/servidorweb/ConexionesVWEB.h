#pragma once
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class clsDB;

// What the web-shop server keeps of the points that connect to it, as the
// administrator manages it: the connecting databases (CandidatosPuntos) and
// their assignment to a point, the open sessions (PuntosSesiones) and a
// point's call history (vwebConexionesDesdePunto). The exchange service
// writes those rows; this class only reads them, assigns, clears and closes.
//
// An assignment is taken as the user saw it: Preparar reads who holds the
// point and which point the connection has, and Asignar writes only when
// both are still so, in one transaction. Of two stations assigning at once
// one wins; the other writes nothing and is told (Cambiado).
class ConexionesVWEB {
 public:
  // The right to assign, to clear the unassigned connections and to close
  // a session by force.
  static constexpr qint32 kPermisoAdministrar = 535;

  // A connecting database: its instance and the company and branch codes it
  // reported.
  struct ClaveCandidato {
    QString instancia;
    QString compania;
    QString sede;
    bool operator==(const ClaveCandidato&) const = default;
  };
  struct Candidato {
    ClaveCandidato clave;
    QString descripcion;
    QDateTime creado;
    QDateTime ultimaConexion;  // invalid when never
    qint32 conexiones = 0;
    QString punto;             // empty when none
    QString version;
  };
  // A point's open session. When the service keeps several rows for one
  // point, the one touched last is shown, its calls the sum of all.
  struct Sesion {
    QString idPunto;
    QDateTime creado;
    QDateTime expira;  // invalid when it does not expire
    QDateTime ultimoToque;
    qint64 conexiones = 0;
  };

  // What the user saw when asked to assign.
  struct Asignacion {
    ClaveCandidato clave;
    QString punto;
    // The point the connection had (empty: none).
    QString puntoPrevio;
    // The connection that held the point, when one did.
    std::optional<ClaveCandidato> titularPrevio;
  };
  enum class Resultado {
    Asignado,
    // The connection is gone, or it or the point changed since Preparar
    // (another station or the service): nothing was written.
    Cambiado,
    // A statement or the commit failed: nothing was written.
    Fallido,
  };
  // The steps of Asignar, for a caller that follows it.
  enum class Paso { PuntoLiberado, CandidatoAsignado };

  explicit ConexionesVWEB(clsDB& db) : db_(db) {}

  // Newest connection first; false when the query failed (told).
  bool Candidatos(QList<Candidato>& lista);
  // One entry a point, ordered by point; false when the query failed.
  bool Sesiones(QList<Sesion>& lista);
  // The points offered for assignment, by code.
  bool Puntos(QStringList& puntos);

  // Reads the state the question is asked on; false when the query failed
  // or the connection no longer exists (encontrado false).
  bool Preparar(const ClaveCandidato& clave, const QString& punto, Asignacion& a, bool& encontrado);
  // Frees the point from the connection that held it, then gives it to the
  // connection, marked verified and approved with the user and the server's
  // clock: one transaction, exactly one row each, or nothing.
  Resultado Asignar(const Asignacion& a, const QString& usuario);
  // Called inside the transaction after each step (a trace, or a test that
  // stops the station there).
  std::function<void(Paso)> AlPaso;

  // Removes every connection without a point; the number removed goes to
  // quitadas. False when the statement failed (told).
  bool LimpiarSinPunto(qint32* quitadas = nullptr);
  // Removes every session row of the point; false when it failed (told).
  bool CerrarSesion(const QString& idPunto, qint32* quitadas = nullptr);

  // The point's calls for the search window, newest first.
  QString ConsultaHistorial(const QString& idPunto) const;
  static constexpr qint32 kLimiteHistorial = 2500;

  // The question asked before assigning.
  static QString PreguntaAsignar(const QString& compania, const QString& sede, const QString& punto);
  static QString TextoAsignado() { return QStringLiteral("Punto asignado con éxito"); }
  // Told when Asignar wrote nothing.
  static QString TextoNoAsignado(Resultado r);
  static QString TextoLimpiado() {
    return QStringLiteral("Las conexiones sin punto asignado fueron quitadas de esta lista");
  }
  static QString PreguntaLimpiar() {
    return QStringLiteral("¿Seguro desea quitar de esta lista todas las conexiones sin punto asignado?");
  }
  static QString PreguntaCerrarSesion() { return QStringLiteral("¿Seguro desea cerrar esta sesión?"); }

 private:
  QString condicionClave() const;

  clsDB& db_;
};
