#include "tablas/ui/EnlaceListaCodigos.h"

#include <QComboBox>

#include "clsDB.h"
#include "clsRecordset.h"
#include "listas/ui/ZelC_FuncionesControles.h"
#include "ui/clsDBControles.h"

void EnlaceListaCodigos::Enlazar(clsDB& db, QComboBox* lista, const QString& consulta, const QString& clave,
                                 const clsRecordset& rs, const QString& campo, bool nuevo,
                                 const QString& porDefecto) {
  lista->clear();
  if (!consulta.isEmpty()) clsDBControles(db).LlenarComboBox_ListBox(consulta, lista, clave);
  const QString valor = !nuevo && !rs.Eof() && !rs.EsNulo(campo) ? rs.Texto(campo) : porDefecto;
  Seleccionar(lista, valor);
}

void EnlaceListaCodigos::Seleccionar(QComboBox* lista, const QString& codigo) {
  if (codigo.isEmpty()) {
    lista->setCurrentIndex(-1);
    return;
  }
  ZelC_FuncionesControles::SeleccionarTextoCombo(lista, codigo, true, true);
}

QString EnlaceListaCodigos::Texto(const QComboBox* lista) {
  return lista->currentIndex() < 0 ? QString() : lista->currentText();
}
