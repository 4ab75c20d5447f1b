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

 private:
  QDate hoy() const;

  Conector conector_;
  Hoy hoy_;
};
