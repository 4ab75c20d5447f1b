#pragma once
#include <QList>
#include <QPointer>
#include <QString>

#include "ayuda/IVisorAyuda.h"

class QWidget;
class frmAyuda;

// The help as this program shows it: one help window per owner window and
// window type (reused by the next request), popups as What's This texts.
// A help window without an owner opens over the modal window on screen, if
// any, so that it can be used while that window waits.
class VisorAyudaQt : public IVisorAyuda {
 public:
  // The process's viewer; installed by the start-up.
  static void Instalar();

  qintptr MostrarPagina(const Pagina& pagina) override;
  void MostrarEmergente(const Emergente& emergente) override;
  bool EsVentana(qintptr handle) const override;
  void CerrarTodo() override;
  void ModoQueEsEsto(QObject* ventana) override;
  QPoint PosicionCursor() const override;

  // The open help window with that handle, or null.
  frmAyuda* Ventana(qintptr handle) const;
  // The popup text as it is shown (rich text with its look).
  static QString TextoEnriquecido(const Emergente& emergente);

 private:
  struct Abierta {
    QPointer<frmAyuda> ventana;
    qintptr handle = 0;
    QPointer<QWidget> padre;
    QString tipo;
  };
  QList<Abierta> abiertas_;
  qintptr siguiente_ = 1;
};
