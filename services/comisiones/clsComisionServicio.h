#pragma once
#include <QString>
#include <QtGlobal>

#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

#include "numeros/Monto.h"

class clsDB;

// How the gross profit of a service line is settled with the staff who
// perform it: the service settings of an item (its own row of
// ItemServicios, else those of its department when the department is a
// service department), and the engine that works out, instalment by
// instalment, the servers' pool, each server's commission and card fee,
// what is left to the company and the unit cost the sale line keeps.
class clsComisionServicio {
 public:
  explicit clsComisionServicio(clsDB& db);

  // ---- Commission engine
  // What one computation is about: an order, one of its lines and an
  // instalment of it (-1: every instalment of the line).
  struct DatoCuota {
    qint32 idOrden = 0;
    qint32 idOrdenServicioDetalle = 0;
    qint32 idCuota = -1;
  };
  // The unit cost of the instalments processed, by tax class.
  struct Costos {
    Monto Exento, IVAGeneral, IVAAdicional, IVAReducido;
  };

  // Estimate only: only the estimate (Est_) columns of the staff rows.
  bool SoloEstimar = false;
  // The costs of one given instalment are those of the whole instalment
  // rather than per unit of its line: a sale line that bills one instalment
  // is a single unit standing for all of it.
  bool CostoCuotaEntera = false;
  // The steps of a run, each asked before its statements (tests of a
  // failure at each step); false makes that step fail. Unset: none fails.
  static constexpr const char* kPasos[] = {"cuotas", "ajustes", "personal", "participacion", "fila",
                                           "cuota",  "vincular", "totales", "pagados"};
  std::function<bool(const char*)> Fallar;

  // Takes the input of the next AplicarComision. True when it names an
  // order and a line. No database access.
  bool DatoEntradaCuotaServicio(const DatoCuota& Dato, qint32 idVenta, bool VentaEsSalida);

  // Runs in the caller's transaction and asks nothing. SoloParaDeterminarCostos:
  // the costs only, nothing written. HayPlastico: the sale is paid by card,
  // at least in part. PorSegundaVez: regeneration of commissions already
  // generated. False with Motivo() when anything asked for was not done;
  // the caller rolls back.
  bool AplicarComision(bool AvisarError, bool SoloParaDeterminarCostos, Costos& costos, bool HayPlastico,
                       bool PorSegundaVez);
  const QString& Motivo() const { return motivo_; }

  // The settlement mode and amount of the item's service settings, with
  // the server and role proposed for its lines (both or neither: empty
  // unless both are set). True when the item or its service department
  // has settings. ExitoDB tells whether the database could be read; with
  // no settings anywhere Modo and MontoServicio keep what the caller put in them.
  // The card-fee rate given is always 0: the staff's own rates are applied
  // when the commission is worked out.
  bool InfoDepartamento(const QString& idItem, qint16& Modo, Monto& MontoServicio, Monto& PorcentajeTDC,
                        QString& PredeterminarServidor, QString& PredeterminarRol, bool& ExitoDB);

 private:
  // The department's settings, when it is a service department.
  bool InfoServicioDepartamento(const QString& idItem, qint16& Modo, Monto& MontoServicio, Monto& PorcentajeTDC,
                                QString& PredeterminarServidor, QString& PredeterminarRol);

  // ---- Commission engine
  struct Participacion {
    qint32 Modo = 0;
    Monto MontoRol;
    Monto Tasa;
  };
  // One staff row of an instalment.
  struct FilaPersonal {
    qint32 id = 0;
    QString idPersonal, idRol;
  };
  // What a run works out for one staff row.
  struct Calculo {
    qint32 Modo = -1;
    Monto Porcentaje, MontoParticipacion, MontoCalculado, TasaTDC, MontoTDC;
    std::optional<Monto> PorcentajeCalculado, TasaCalculada;
    bool Porcentual = false;
  };
  struct Cuota {
    qint32 idOrdenServicioDetalle = 0;
    qint32 idCuota = 0;
    bool TieneVenta = false, Facturada = false, AdelantoTDC = false, Adelantada = false;
    Monto MontoCuota, MontoConImpuesto, CostoBase, CostoInsumos, CostoLab, Cant;
    // As the run wrote them.
    Monto Empresa, Servidores, TDCPersonal;
    QString idItem;
    bool Exento = false;
    qint32 ClaseI = 0;
  };

  bool fallo(const QString& motivo);
  // False (with the reason) when the failure hook stops step p.
  bool paso(const char* p);
  // The participation of a person in a role (the person's own terms, else
  // the role's); none when neither has a row. False on a failed query.
  bool ParticipacionRolPersonal(const QString& idPersonal, const QString& idRol, std::optional<Participacion>& p);
  bool ParticipacionRol(const QString& idRol, std::optional<Participacion>& p);
  bool leerPersonal();
  // The servers' pool of an instalment by the roles of its own staff.
  bool UtilidadServidoresPorRoles(const Cuota& c, const Monto& insumosLab, bool conTDC, Monto& pool);
  bool DistribuirComisionPersonal(const Cuota& c, const Monto& pool, const Monto& utilidad, qint16 modo,
                                  bool conTDC, Monto& servidores, Monto& tdcPersonal, bool escribirPersonal);
  bool VincularCuotasVenta();
  bool TotalizarRenglones(const std::vector<Cuota>& cuotas, bool PorSegundaVez);

  clsDB& db_;
  bool valido_ = false;
  DatoCuota dato_;
  qint32 idVenta_ = 0;
  bool ventaEsSalida_ = false;
  bool cuotaDada_ = false;
  QString motivo_;
  // Read once per run.
  std::map<std::pair<qint32, qint32>, std::vector<FilaPersonal>> personal_;
  std::map<std::pair<QString, QString>, std::optional<Participacion>> participaciones_;
  std::map<QString, std::tuple<bool, qint16, Monto>> ajustes_;
};
