#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QtGlobal>

#include <vector>

#include "PiezaMarcada.h"
#include "PiezaOdontograma.h"

class clsDB;

// The versions of a patient's dental chart (tlvOdontograma, one row per
// version with the picture of the chart as saved) and their marked sections
// (tlvOdontogramaPiezas). A save is one transaction: the version's row with
// its picture, the removal of its old sections and the new ones, so a save
// that fails leaves the version as it was, and two stations saving one
// version leave the sections of one of them.
class AlmacenOdontograma {
 public:
  // Width of the annotation column; longer texts are cut to it.
  static constexpr int kLargoAnotaciones = 1000;

  struct Version {
    qint32 idOdontograma = 0;
    QDateTime Fecha;
    QString RealizadoPor;
    QString ModificadoPor;
    QDateTime ModificadoFecha;
  };

  struct DatosGuardado {
    QString idCliente;
    QString idPaciente;
    QString usuario;  // stored upper-cased
    QDateTime ahora;  // the server's clock
    // The JPEG picture of the chart; empty stores the version without one.
    QByteArray imagen;
    std::vector<PiezaMarcada> piezas;
  };

  enum class Resultado {
    Hecho,
    // The version to overwrite is not the patient's (or no longer exists):
    // nothing was written.
    SinVersion,
    // A statement failed: nothing was written.
    Fallido,
  };

  explicit AlmacenOdontograma(clsDB& db) : db_(db) {}

  // The marked sections of a version with their states (one query). Pieces
  // whose state left the catalogue are not loaded. False when it failed.
  bool Cargar(qint32 idOdontograma, std::vector<PiezaOdontograma>& piezas);
  // The patient's version of the latest date (the higher key on a tie); 0
  // when there is none or the query failed (*ok false).
  qint32 Ultimo(const QString& idCliente, const QString& idPaciente, bool* ok = nullptr);
  // The patient's versions, newest key first.
  bool Versiones(const QString& idCliente, const QString& idPaciente, std::vector<Version>& versiones);
  // The version's creation date; false when it is not found.
  bool Fecha(qint32 idOdontograma, QDateTime& fecha);
  // Both of the above in one query: false when the version is not found
  // (or the query failed).
  bool FechaEHistorico(const QString& idCliente, const QString& idPaciente, qint32 idOdontograma, QDateTime& fecha,
                       bool& historico);
  // Whether the patient has a version after this one.
  bool EsHistorico(const QString& idCliente, const QString& idPaciente, qint32 idOdontograma, bool* ok = nullptr);

  // Writes the chart into version `numeroCC`, or as a new version when it
  // is 0; on success `numeroCC` holds the version written. On failure it
  // keeps its value and nothing was written.
  Resultado Guardar(const DatosGuardado& datos, qint32& numeroCC);

  // The chart window's caption.
  static QString Titulo(bool nuevo, bool historico, const QDateTime& fecha, const QString& mascaraFecha);

 private:
  clsDB& db_;
};
