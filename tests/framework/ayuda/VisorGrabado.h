#pragma once
#include <algorithm>
#include <vector>

#include "ayuda/IVisorAyuda.h"
#include "ServicioPrestado.h"

// A help viewer that records what it was asked to show; installed for its
// lifetime.
class VisorGrabado : public IVisorAyuda {
 public:
  VisorGrabado() { PrestarServicio<IVisorAyuda>(this); }
  ~VisorGrabado() override { RegistroServicios::Retirar<IVisorAyuda>(); }

  qintptr MostrarPagina(const Pagina& p) override {
    paginas.push_back(p);
    abiertas.push_back(siguiente);
    return siguiente++;
  }
  void MostrarEmergente(const Emergente& e) override { emergentes.push_back(e); }
  bool EsVentana(qintptr h) const override { return std::find(abiertas.begin(), abiertas.end(), h) != abiertas.end(); }
  void CerrarTodo() override { abiertas.clear(); }
  void ModoQueEsEsto(QObject*) override { ++modosQueEsEsto; }
  QPoint PosicionCursor() const override { return cursor; }

  std::vector<Pagina> paginas;
  std::vector<Emergente> emergentes;
  std::vector<qintptr> abiertas;
  qintptr siguiente = 100;
  int modosQueEsEsto = 0;
  QPoint cursor{321, 123};
};
