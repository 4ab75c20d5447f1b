#pragma once
#include <QDate>
#include <functional>
#include <memory>

#include "IIntervalos.h"

class IConectorModulos;
class QWidget;

// The report parameter dialogs as the program and the reports ask them:
// each member opens its dialog modally for the call only and answers the
// condition, the descriptor and the raw choices. An instance owns nothing
// library-wide: each call takes the connected dialect from a connector of
// its own, so any number of instances live and die in any order. No window
// opens in an unattended run nor in express mode (members without express
// defaults decline there, and the log says so).
class clsZelIntervalos : public IIntervalos {
 public:
  using Conector = std::function<std::shared_ptr<IConectorModulos>()>;
  using Hoy = std::function<QDate()>;

  explicit clsZelIntervalos(Conector conector, Hoy hoy = {});

  bool form_qryIntervalo(const QString& Campo, QString& Condicion, QString& Descriptor, const QString& TextoCancelar,
                         int PosicionLista, const QString& TituloVentana, QDateTime& rFInicio, QDateTime& rFFin,
                         bool ModoMensual, bool ModoMensualMesAnterior) override;

  QString CadenaRestriccionItems(bool ReporteLibre, const QVariantList& ValListas) override;

  // The customers filter; in express runs it declines (it has no answer
  // without the user) and Checks still comes back as two zeros.
  bool form_qryCliente(const QString& Tabla, QString& Condicion, QString& Descriptor, QList<qint16>& Checks) override;
  // The items and warehouses filter; express mode answers its defaults
  // with the caller's boxes, the lists still read.
  bool formQryItems(bool& ReporteLibre, QString& CondicionFiltro, QList<bool>& HabilitarListas,
                    QStringList& ValoresListas, QList<bool>& HabilitarChk, QList<bool>& ValoresChk,
                    bool SoloPreparar = false, bool IncluirGruposDepositos = false, bool* EsGrupo = nullptr) override;
  // The sales listing options; express mode answers the defaults under the
  // locks.
  bool fQryListadoVentas(qint32& Agrupar, qint32& Ordenar, bool& Categoria, bool& SoloResumen, bool BloquearAgrupar,
                         bool BloquearResumen, bool BloquearAgruparCategoria, QString& Ambiente) override;
  // The services filter; it declines in express runs.
  bool FormQueryServicios(QString& Descriptor, QString& CadenaSQL, const QDateTime& FechaDesde,
                          const QDateTime& FechaHasta, CamposServicios& campos) override;

 private:
  QDate hoy() const;

  Conector conector_;
  Hoy hoy_;
};
