#pragma once
#include <QDateTime>
#include <QString>

// The report library's parameter dialogs (clsZelIntervalos), which return an
// SQL condition and a readable description of what was chosen. The report
// library installs its FabricaIntervalos; until then the dialogs say they
// are not available and nothing is chosen.
class IIntervalos {
 public:
  virtual ~IIntervalos();

  // The date-interval dialog over column Campo: true when the user accepted,
  // with the period's condition on the column in Condicion, its description
  // in Descriptor and its dates in rFInicio and rFFin; false when declined.
  // TextoCancelar captions the cancel button when not empty; PosicionLista
  // is the preset period offered first.
  virtual bool form_qryIntervalo(const QString& Campo, QString& Condicion, QString& Descriptor,
                                 const QString& TextoCancelar, int PosicionLista, const QString& TituloVentana,
                                 QDateTime& rFInicio, QDateTime& rFFin, bool ModoMensual,
                                 bool ModoMensualMesAnterior) = 0;
};
